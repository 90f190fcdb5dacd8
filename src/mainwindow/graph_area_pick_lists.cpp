// The parameter pick lists (draws back, smoothness, iterations, LOWESS basis,
// bands, hot and cold limits): opening them under their captions and taking
// the chosen value.
#include "mainwindow/graph_area.h"
#include "mainwindow/graph_area_internal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "charts/graph_rules.h"
#include "core/main_window_state.h"
#include "core/number_text.h"
#include "core/run_flags.h"
#include "mainwindow/graph_settings.h"

namespace ixo {

namespace graph_area_detail {

// Widens a pick list (never narrows it) so its longest entry shows whole
// beside the vertical scroll bar.
void FitPickList(QListWidget* l)
{
    // Width is the widest item text plus 10 pixels of padding, both frame edges and the scroll
    // bar. For example, with a 60-pixel widest text, a frame of 1 and a bar of 16, the width is 60
    // + 10 + 2 + 16 = 88, or the current width if that is larger.
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int widest = 0;
    for (int i = 0; i < l->count(); ++i)
        widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
    const int scroll = l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l);
    l->resize(std::max(l->width(), widest + 10 + 2 * l->frameWidth() + scroll), l->height());
}

// Selects the item whose text equals `text`; false (selection unchanged) when none.
bool SelectItemText(QListWidget* l, const QString& text)
{
    // The list's selection signals are blocked while the row is set. The first item with matching
    // text wins.
    const QSignalBlocker block(l);
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text() == text) {
            l->setCurrentRow(i);
            return true;
        }
    return false;
}

QString SelectedText(const QListWidget* l)
{
    const QListWidgetItem* it = l->currentItem();
    // Empty when there is no current item or the current item is not selected, so the handlers
    // then parse an empty string.
    return (it && it->isSelected()) ? it->text() : QString();
}

} // namespace graph_area_detail

using namespace graph_area_detail;


// ---------------------------------------------------------------- parameter lists

void GraphArea::HideLists()
{
    TRACE("HideLists()");
    // The band lists are not in this set; they close in their own click handlers.
    for (QListWidget* l : {LstIrritations, LstSmoothNess, LstStepBack, LstRegressionType, ListHotLimit, ListLimitCold})
        l->hide();
}

namespace {

// Opens a pick list just below the caption that was clicked, inside the area.
void ShowBelow(QListWidget* l, const QWidget* caption)
{
    QWidget* area = l->parentWidget();
    // Starts at the caption's bottom-left corner, mapped into the area. x is clamped to 0 .. area
    // width − list width: with an area of 400, a list of 100 and a caption at x 350, the list
    // opens at 300. y is not clamped.
    QPoint at = caption->mapTo(area, QPoint(0, caption->height()));
    at.setX(std::max(0, std::min(at.x(), area->width() - l->width())));
    l->move(at);
    l->show();
    // raise puts the list above its sibling widgets, the chart viewer among them.
    l->raise();
}

// Matches by parsed number rather than text, so differently formatted entries still match. With no
// match the selection is left as it was, with signals blocked.
void PreselectValue(QListWidget* l, double value)
{
    const QSignalBlocker block(l);
    for (int i = 0; i < l->count(); ++i)
        if (ItemValue(l->item(i)->text()) == value) {
            l->setCurrentRow(i);
            return;
        }
}

} // namespace

void GraphArea::LabDrawsBack_Click()
{
    TRACE("LabDrawsBack_Click()");
    HideLists();
    PreselectValue(LstStepBack, GraphOptions.DrawsBack);
    ShowBelow(LstStepBack, LabDrawsBack);
}

void GraphArea::LabSmootness_Click()
{
    TRACE("LabSmootness_Click()");
    HideLists();
    PreselectValue(LstSmoothNess, GraphOptions.Smoothness);
    ShowBelow(LstSmoothNess, LabSmootness);
}

void GraphArea::LabIrritations_Click()
{
    TRACE("LabIrritations_Click()");
    HideLists();
    // This list gets no preselection, unlike the other captions.
    ShowBelow(LstIrritations, LabIrritations);
}

void GraphArea::LabRegressionType_Click()
{
    TRACE("LabRegressionType_Click()");
    HideLists();
    // The entry text is the fixed prefix plus the current LOWESS caption; it must match the list's
    // item text exactly.
    SelectItemText(LstRegressionType, QStringLiteral("LOWESS: Regression: ") + GraphOptions.LowessCaption);
    ShowBelow(LstRegressionType, LabRegressionType);
}

void GraphArea::LstStepBack_Click()
{
    TRACE("LstStepBack_Click()");
    // SettingsBusy is set while CmbRegressionType_Click redraws, so a click that arrives during
    // the redraw is ignored.
    if (SettingsBusy)
        return;
    const QString item = SelectedText(LstStepBack);
    // This list does not hide itself; LstPickList_MouseDown, called right after, hides it. The
    // value is stored rounded half to even into an int16.
    LabDrawsBack->setText(QStringLiteral("Draws: ") + ShortNumberText(ItemValue(item)));
    GraphOptions.DrawsBack = ToInt16HalfEven(ItemValue(item));
    SaveFormSetting();
}

void GraphArea::LstSmoothNess_Click()
{
    TRACE("LstSmoothNess_Click()");
    if (SettingsBusy)
        return;
    const QString item = SelectedText(LstSmoothNess);
    LabSmootness->setText(QStringLiteral("Smoothness: ") + item);
    LstSmoothNess->hide();
    GraphOptions.Smoothness = ItemValue(item);
    SaveFormSetting();
}

void GraphArea::LstIrritations_Click()
{
    TRACE("LstIrritations_Click()");
    if (SettingsBusy)
        return;
    const QString item = SelectedText(LstIrritations);
    LabIrritations->setText(QStringLiteral("Iterations: ") + item);
    GraphOptions.Iterations = ItemValue(item);
    LstIrritations->hide();
    SaveFormSetting();
}

void GraphArea::LstRegressionType_Click()
{
    TRACE("LstRegressionType_Click()");
    if (SettingsBusy)
        return;
    // The caption changes only when ApplyLowessBasis returns text; otherwise the label keeps its
    // old caption.
    const QString caption = ApplyLowessBasis(SelectedText(LstRegressionType), GraphOptions);
    if (!caption.isEmpty())
        LabRegressionType->setText(caption);
}

void GraphArea::LstPickList_MouseDown(QListWidget* list)
{
    // For the LOWESS list, the lists are hidden before the scan; for the others, the scan runs
    // first and the lists are hidden afterwards.
    if (list == LstRegressionType) {
        HideLists();
        if (host_.scan) host_.scan();
    } else {
        if (host_.scan) host_.scan();
        HideLists();
    }
}

void GraphArea::LabConfidenceBand_Click()
{
    TRACE("LabConfidenceBand_Click()");
    // The list opens only when the box is already checked, but the check handler runs in either
    // case.
    if (ChckConfidenceBand->checkState() == Qt::Checked)
        ShowBelow(LstConfidenceBand, LabConfidenceBand);
    ChckConfidenceBand_Click();
}

void GraphArea::LabPredictionBand_Click()
{
    TRACE("LabPredictionBand_Click()");
    if (ChckPredictionBand->checkState() == Qt::Checked)
        ShowBelow(LstPredictionBand, LabPredictionBand);
    ChckPredictionBand_Click();
}

void GraphArea::LstConfidenceBand_Click()
{
    TRACE("LstConfidenceBand_Click()");
    if (SettingsBusy)
        return;
    // The percentage is stored, the list closed, and the graph redrawn through
    // CmbRegressionType_Click before the settings are saved.
    GraphOptions.ConfidenceBand = BandPercentValue(SelectedText(LstConfidenceBand));
    LstConfidenceBand->hide();
    CmbRegressionType_Click();
    SaveFormSetting();
}

void GraphArea::LstPredictionBand_Click()
{
    TRACE("LstPredictionBand_Click()");
    if (SettingsBusy)
        return;
    GraphOptions.PredictionBand = BandPercentValue(SelectedText(LstPredictionBand));
    LstPredictionBand->hide();
    CmbRegressionType_Click();
    SaveFormSetting();
}

void GraphArea::CmbRegressionType_Click()
{
    TRACE("CmbRegressionType_Click()");
    // The flag stays set during the whole redraw and report build, so pick-list handlers reached
    // meanwhile return early. An unrecognized text (rt < 0) keeps the previous regression type.
    SettingsBusy = true;
    EnDisableCombos(false);
    if (const int rt = RegressionTypeFromText(CmbRegressionType->currentText()); rt >= 0)
        GraphOptions.RegressionType = int16_t(rt);
    DoTheGraph();
    if (host_.makeReports) host_.makeReports();
    EnDisableCombos(true);
    SettingsBusy = false;
}

void GraphArea::refillHotList()
{
    // LimitListsBusy makes ListHotLimit_Click return while the list is rebuilt, and the blocker
    // silences the list's own signals during clear and add. The items depend on the current cold
    // limit.
    LimitListsBusy = true;
    {
        const QSignalBlocker block(ListHotLimit);
        ListHotLimit->clear();
        ListHotLimit->addItems(HotLimitItems(GraphOptions.LimitCold));
    }
    FitPickList(ListHotLimit);
    // The current hot limit is reselected by its short text; if there is no such entry, nothing is
    // selected.
    SelectItemText(ListHotLimit, ShortNumberText(GraphOptions.HotLimit));
    LimitListsBusy = false;
}

void GraphArea::refillColdList()
{
    LimitListsBusy = true;
    {
        const QSignalBlocker block(ListLimitCold);
        ListLimitCold->clear();
        ListLimitCold->addItems(ColdLimitItems(GraphOptions.HotLimit));
    }
    FitPickList(ListLimitCold);
    SelectItemText(ListLimitCold, ShortNumberText(GraphOptions.LimitCold));
    LimitListsBusy = false;
}

void GraphArea::LabelHotLimit_Click()
{
    TRACE("LabelHotLimit_Click()");
    refillHotList();
    ShowBelow(ListHotLimit, LabelHotLimit);
}

void GraphArea::LabelColdLimit_Click()
{
    TRACE("LabelColdLimit_Click()");
    refillColdList();
    ShowBelow(ListLimitCold, LabelColdLimit);
}

void GraphArea::ListHotLimit_Click()
{
    TRACE("ListHotLimit_Click()");
    if (SettingsBusy || LimitListsBusy)
        return;
    // The hot limit is stored and captioned first. KeepLimitsApart may then move the cold limit,
    // and the cold caption is updated when it reports a change. The cold list is rebuilt against
    // the new hot limit before the graph is redrawn and the settings saved.
    GraphOptions.HotLimit = ItemValue(SelectedText(ListHotLimit));
    LabelHotLimit->setText(QStringLiteral("Hot > ") + ShortNumberText(GraphOptions.HotLimit));
    ListHotLimit->hide();
    HideLists();
    if (KeepLimitsApart(GraphOptions))
        LabelColdLimit->setText(QStringLiteral("Cold < ") + ShortNumberText(GraphOptions.LimitCold));
    refillColdList();
    CmbGraph_Click();
    SaveFormSetting();
}

void GraphArea::ListLimitCold_Click()
{
    TRACE("ListLimitCold_Click()");
    if (LimitListsBusy || SettingsBusy)
        return;
    // The hot list is not rebuilt here; it is rebuilt from the new cold limit the next time its
    // caption is clicked.
    GraphOptions.LimitCold = ItemValue(SelectedText(ListLimitCold));
    LabelColdLimit->setText(QStringLiteral("Cold < ") + ShortNumberText(GraphOptions.LimitCold));
    ListLimitCold->hide();
    HideLists();
    CmbGraph_Click();
    SaveFormSetting();
}

} // namespace ixo
