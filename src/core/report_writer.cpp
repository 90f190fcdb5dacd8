/*
 * Turns report calls into AddText appends at the box's end, passing the box's current length as
 * the start so each run lands after the last one. Rows share one flag, leadTab_: beginRow sets it
 * so the first cell() carries the tab to column one, and tab(), cell() and lineEnd() clear it.
 * beginTable() hands the rows written after it to a TabColumns, which sets their stops when
 * endTable() or its destruction finishes it.
 */
#include "core/report_writer.h"

#include "core/rich_text.h"
#include "core/tab_columns.h"

namespace ixo {
namespace {

const QString kBlack = QStringLiteral("0");
const QString kLineEnd = QStringLiteral("\r\n");
const QString kTabText = QStringLiteral("\t");

} // namespace

ReportWriter::ReportWriter(QTextDocument* box) : box_(box) {}

ReportWriter::~ReportWriter() = default;

void ReportWriter::setRightMargin(int twips) { SetRightMargin(box_, twips); }

void ReportWriter::add(const QString& colour, bool bold, const QString& text, int size, int indent)
{
    // Bold becomes 1 or 0, and the offset is always 0.
    AddText(box_, GetTextLength(box_), colour, bold ? 1 : 0, indent, text, size, 0);
}

void ReportWriter::line(const QString& colour, bool bold, const QString& text, int size)
{
    add(colour, bold, text + kLineEnd, size);
}

void ReportWriter::title(const QString& colour, const QString& text, int size, int indent)
{
    add(colour, true, kLineEnd + text + kLineEnd + kLineEnd, size, indent);
}

void ReportWriter::rule(const QString& dashes, const QString& colour)
{
    add(colour, true, dashes, 6);
    lineEnd();
}

void ReportWriter::footer(const QString& text, bool bold)
{
    add(kBlack, bold, kLineEnd + kLineEnd + text + kLineEnd, 8);
}

void ReportWriter::beginRow(const QString& label, const QString& colour)
{
    add(colour, true, label, 8);
    leadTab_ = true;
}

void ReportWriter::tab()
{
    add(kBlack, true, kTabText, 8);
    leadTab_ = false;
}

void ReportWriter::cell(const QString& colour, const QString& text, int size)
{
    add(colour, true, leadTab_ ? kTabText + text : text, size);
    leadTab_ = false;
}

void ReportWriter::lineEnd()
{
    add(kBlack, true, kLineEnd, 8);
    leadTab_ = false;
}

void ReportWriter::beginTable(TabRuns runs)
{
    // Replacing an open table destroys the old TabColumns, which finishes it first. OneColumn
    // turns on joined tab runs.
    table_ = std::make_unique<TabColumns>(box_, kTabColumnGapTwips, runs == TabRuns::OneColumn);
}

void ReportWriter::endTable()
{
    if (table_)
        table_->finish();
    table_.reset();
}

} // namespace ixo
