/*
 * Supplies the item models behind the draw list and the draw-range boxes, and builds no text per
 * draw ahead of time. ColumnsSource puts a DrawColumns behind the DrawListSource interface.
 * DrawListModel keeps a shared source and a row count fixed at each reset, and asks the source for
 * a cell only when a view wants it. It turns the date column from the file's order into the shown
 * order only in data(). DrawNumberListModel makes the entries "1".."count" on demand. Call
 * SetSource before SetDateOrders has rows to signal.
 */
#include "mainwindow/draw_list_model.h"

#include "core/date_choice.h"

namespace ixo {

namespace {

// Keeps a DrawColumns of its own, so the source lives as long as the shared pointer that holds it
// and not as long as the caller's object.
class ColumnsSource : public DrawListSource {
public:
    explicit ColumnsSource(const DrawColumns& draws) : draws_(draws) {}
    int RowCount() const override { return draws_.RowCount(); }
    QString Cell(int row, int cell) const override { return draws_.Cell(row, cell); }

private:
    DrawColumns draws_;
};

} // namespace

std::shared_ptr<const DrawListSource> MakeColumnsSource(const DrawColumns& draws)
{
    return std::make_shared<ColumnsSource>(draws);
}

void DrawListModel::SetSource(std::shared_ptr<const DrawListSource> source)
{
    beginResetModel();
    source_ = std::move(source);
    // The count is read once per reset. A null source gives 0, and a negative count from the
    // source is clamped to 0.
    rows_ = source_ ? std::max(0, source_->RowCount()) : 0;
    endResetModel();
}

QString DrawListModel::Cell(int row, int cell) const
{
    // Checks both the cached count and the source's current count, so a source that shrinks after
    // the reset gives empty cells instead of being read past its end.
    if (!source_ || row < 0 || row >= rows_ || row >= source_->RowCount() || cell < 0 || cell >= kDrawListColumns)
        return QString();
    return source_->Cell(row, cell);
}

DrawRow DrawListModel::Row(int row) const
{
    // Goes through Cell for every column, so a row outside the list comes back as sixteen empty
    // strings.
    DrawRow cells;
    for (int c = 0; c < kDrawListColumns; ++c)
        cells[c] = Cell(row, c);
    return cells;
}

int DrawListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : rows_;
}

int DrawListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kDrawListColumns;
}

void DrawListModel::SetDateOrders(const QString& fileOrder, const QString& shownOrder)
{
    // Both orders are normalized first. When the shown order equals the file's order, it is
    // cleared, so data() returns the file's text without converting it.
    const QString file = DateOrderOf(fileOrder);
    QString shown = DateOrderOf(shownOrder);
    if (shown == file)
        shown.clear();
    // Nothing changed, so no signal is sent.
    if (file == fileOrder_ && shown == shownOrder_)
        return;
    fileOrder_ = file;
    shownOrder_ = shown;
    // Only the date column is announced, and only when rows exist, because index(-1, …) would be
    // invalid for an empty list.
    if (rows_ > 0)
        emit dataChanged(index(0, kGridDateCell), index(rows_ - 1, kGridDateCell), {Qt::DisplayRole});
}

QVariant DrawListModel::data(const QModelIndex& index, int role) const
{
    // Every role other than DisplayRole is empty, EditRole included.
    if (!index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    const QString cell = Cell(index.row(), index.column());
    // The conversion happens only here for display. Cell and Row still return the date in the
    // file's order.
    if (index.column() == kGridDateCell && !shownOrder_.isEmpty())
        return ShownDrawDate(cell, fileOrder_, shownOrder_);
    return cell;
}

QVariant DrawListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row headers are 1-based: section 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= kDrawListColumns)
        return QVariant();
    return DrawListColumns()[section].header;
}

void DrawNumberListModel::SetCount(int count)
{
    beginResetModel();
    // A negative count is stored as 0, so the box is empty.
    count_ = std::max(0, count);
    endResetModel();
}

int DrawNumberListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count_;
}

QVariant DrawNumberListModel::data(const QModelIndex& index, int role) const
{
    // Display and edit roles give the same text, row + 1: row 0 gives "1".
    if (!index.isValid() || index.row() >= count_ || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return QString::number(index.row() + 1);
}

} // namespace ixo
