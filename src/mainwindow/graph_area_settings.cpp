// The option list of the Graph Settings page and the graph area's saved choices.
#include "kit/window_utils.h"
#include "mainwindow/graph_area.h"
#include "mainwindow/graph_area_internal.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "charts/graph_rules.h"
#include "core/core_state.h"
#include "core/event_yield.h"
#include "core/main_window_state.h"
#include "core/run_flags.h"
#include "mainwindow/graph_settings.h"

namespace ixo {

using namespace graph_area_detail;

namespace {


// Signals are blocked, so restoring a saved text fires no handler. A free-text editable box also
// takes the text into its edit field even when the list lacks it. Any other box keeps its current
// item when the text is not found.
void SetComboText(QComboBox* c, const QString& text)
{
    const QSignalBlocker block(c);
    if (c->isEditable() && !KeepsToListEntries(c)) {
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            c->setCurrentIndex(i);
        c->setEditText(text);
    } else {
        const int i = c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            c->setCurrentIndex(i);
    }
}

} // namespace

// ---------------------------------------------------------------- option list

void GraphArea::PopulateTheGraphLists()
{
    // Rebuilds the option checklist for graphKey. Items are added unchecked, the stored states for
    // this family, kind and game are read, ResolveStylePair adjusts them, and they are copied in
    // by index up to the shorter of the two lengths. With no list for the key, the title stays as
    // it was and only the reset flags apply.
    TRACE("PopulateTheGraphLists()");
    SettingsBusy = true;
    // The blocker keeps item check changes made during the fill from reaching the item-check
    // handler and saving a half-built list.
    const QSignalBlocker block(LstMainWinSettings);
    LstMainWinSettings->clear();
    ProcessEventsSafely();
    CmbRegressionType->hide();
    ProcessEventsSafely();
    LstMainWinSettings->hide();
    const QString kind = graphKey();
    const GraphOptionList* list = FindGraphOptionList(kind);
    std::vector<bool> checked;
    if (list) {
        Lab1111->setText(list->title);
        for (const GraphOptionItem& item : list->items) {
            auto* it = new QListWidgetItem(item.text, LstMainWinSettings);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
        }
        checked = ReadOptionStates(*list, MainWindowSettings.GraphSelection, MainWindowSettings.GraphType,
                                   CurrentGame.DrawID, DataPaths.IxoSettingsPath);
        // The regression box is shown only for this one key; every other key keeps it hidden from
        // the hide call above.
        if (kind == QLatin1String("Predictions LOWESS ND"))
            CmbRegressionType->show();
        ResolveStylePair(*list, checked);
        for (int i = 0; i < LstMainWinSettings->count() && size_t(i) < checked.size(); ++i)
            LstMainWinSettings->item(i)->setCheckState(checked[size_t(i)] ? Qt::Checked : Qt::Unchecked);
    }
    LstMainWinSettings->clearSelection();
    LstMainWinSettings->show();
    // The flags are zeroed first and then rebuilt from the check states, so no option from the
    // previous kind stays switched on.
    ResetGraphSettings();
    ApplyOptionStates(list, checked, GraphOptions);
    // SettingsBusy is cleared even if the caller had set it. SelectType relies on this so that its
    // later SaveFormSetting call writes.
    SettingsBusy = false;
}

// "Show Bar Graph" and "Show Line Graph" exclude each other: a check change on either one unchecks
// the other. The states are then saved, the clicked option is applied, and the chart is redrawn
// through SelectBalls.
void GraphArea::LstMainWinSettings_ItemCheck(int index)
{
    TRACE(QStringLiteral("LstMainWinSettings_ItemCheck(") + QString::number(index) + u')');
    if (LimitListsBusy || SettingsBusy)
        return;
    QListWidgetItem* it = LstMainWinSettings->item(index);
    if (!it)
        return;
    ProcessEventsSafely();
    const QString text = it->text();
    {
        // Blocking signals keeps the partner's uncheck from re-entering this handler.
        const QSignalBlocker block(LstMainWinSettings);
        const QString other = text == QLatin1String("Show Bar Graph")    ? QStringLiteral("Show Line Graph")
                            : text == QLatin1String("Show Line Graph") ? QStringLiteral("Show Bar Graph")
                                                                       : QString();
        for (int i = 0; !other.isEmpty() && i < LstMainWinSettings->count(); ++i)
            if (LstMainWinSettings->item(i)->text() == other)
                LstMainWinSettings->item(i)->setCheckState(Qt::Unchecked);
    }
    SaveSettingList();
    ProcessEventsSafely();
    ApplyOptionToggle(text, it->checkState() == Qt::Checked, GraphOptions);
    ProcessEventsSafely();
    SelectBalls();
}

void GraphArea::SaveSettingList()
{
    TRACE("SaveSettingList()");
    if (FormLoading || SettingsBusy)
        return;
    // The key comes from the stored family and kind, not the combos. States are written only when
    // that key's option list has as many items as the widget, so a list built for another key is
    // not saved under this one.
    const GraphOptionList* list = FindGraphOptionList(MainWindowSettings.GraphSelection + u' ' + MainWindowSettings.GraphType);
    if (!list || list->items.size() != LstMainWinSettings->count())
        return;
    SettingsBusy = true;
    std::vector<bool> checked;
    for (int i = 0; i < LstMainWinSettings->count(); ++i)
        checked.push_back(LstMainWinSettings->item(i)->checkState() == Qt::Checked);
    WriteOptionStates(*list, checked, MainWindowSettings.GraphSelection, MainWindowSettings.GraphType,
                      CurrentGame.DrawID, DataPaths.IxoSettingsPath);
    LstMainWinSettings->clearSelection();
    SettingsBusy = false;
}

// ---------------------------------------------------------------- saved settings

void GraphArea::LoadFormSetting()
{
    // Saved choices are read from the current game's section. loadedSection_ records which section
    // that was, so a later game change is detected. Each saved value is applied only when it is
    // non-empty and found in its list; otherwise the matching option keeps its current value.
    SettingsBusy = true;
    MainWindowSettingsRecord& s = MainWindowSettings;
    ReadMainWindowSettings(CurrentGame.DrawID, DataPaths.IxoSettingsPath, s);
    loadedSection_ = CurrentGame.DrawID;
    settingsLoaded_ = true;
    auto& o = GraphOptions;

    if (!s.ConfidenceBand.isEmpty() && SelectItemText(LstConfidenceBand, s.ConfidenceBand))
        o.ConfidenceBand = BandPercentValue(s.ConfidenceBand);
    // A StepBack that is not one of the list's numbers falls back to 70.
    const int16_t stepBack = StepBackValue(s.StepBack);
    SelectItemText(LstStepBack, QString::number(stepBack));
    LabDrawsBack->setText(RestoredDrawsBackCaption(s.StepBack, s.DrawsBack));
    // This is the unclamped value. DoTheGraph clamps it against the draw count before it is used.
    o.DrawsBack = stepBack;
    if (!s.RegressionType.isEmpty()) {
        SetComboText(CmbRegressionType, s.RegressionType);
        if (const int rt = RegressionTypeFromText(s.RegressionType); rt >= 0)
            o.RegressionType = int16_t(rt);
    }
    if (!s.LstRegressionType.isEmpty() && SelectItemText(LstRegressionType, s.LstRegressionType)) {
        const QString caption = ApplyLowessBasis(s.LstRegressionType, o);
        if (!caption.isEmpty())
            LabRegressionType->setText(caption);
    }
    if (!s.Smootness.isEmpty() && SelectItemText(LstSmoothNess, s.Smootness)) {
        o.Smoothness = ItemValue(s.Smootness);
        LabSmootness->setText(QStringLiteral("Smoothness: ") + s.Smootness);
    }
    if (!s.Irritations.isEmpty() && SelectItemText(LstIrritations, s.Irritations)) {
        o.Iterations = ItemValue(s.Irritations);
        LabIrritations->setText(QStringLiteral("Iterations: ") + s.Irritations);
    }
    // The limits are restored before the captions and the hot/cold lists, which are built from the
    // new values.
    RestoreLimits(s.LimitCold, s.HotLimit, o);
    LabelHotLimit->setText(QStringLiteral("Hot > ") + ShortNumberText(o.HotLimit));
    LabelColdLimit->setText(QStringLiteral("Cold < ") + ShortNumberText(o.LimitCold));
    refillHotList();
    refillColdList();
    if (!s.PredictionBand.isEmpty() && SelectItemText(LstPredictionBand, s.PredictionBand))
        o.PredictionBand = BandPercentValue(s.PredictionBand);
    // The ball is checked against whatever list the box holds at load time, which depends on the
    // family that was last shown.
    if (!s.BallSelector.isEmpty() && CmboBallSelector->findText(s.BallSelector, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        selectBallText(s.BallSelector);
    // Family and kind are set last with signals blocked, so no selection chain runs here and the
    // caller must start one.
    if (!s.GraphSelection.isEmpty())
        SetComboText(CmbGraphSelection, s.GraphSelection);
    if (!s.GraphType.isEmpty())
        SetComboText(CmbGraph, s.GraphType);
    SettingsBusy = false;
}

void GraphArea::SaveFormSetting()
{
    TRACE("SaveFormSetting()");
    // Calls made while another step holds SettingsBusy write nothing, so only the outermost step
    // saves.
    if (FormLoading || SettingsBusy)
        return;
    // Another game is loaded: its own choices come back before anything is written.
    if (settingsLoaded_ && loadedSection_ != CurrentGame.DrawID)
        LoadFormSetting();
    SettingsBusy = true;
    MainWindowSettingsRecord& s = MainWindowSettings;
    s.StepBack = SelectedText(LstStepBack);
    s.DrawsBack = LabDrawsBack->text();
    s.RegressionType = CmbRegressionType->currentText();
    s.LstRegressionType = SelectedText(LstRegressionType);
    // Without the host callbacks, the start and end texts keep the values already in the record.
    s.StartDraw = host_.startText ? host_.startText() : s.StartDraw;
    s.EndDraw = host_.keptEndText ? host_.keptEndText() : s.EndDraw;
    s.Smootness = SelectedText(LstSmoothNess);
    s.Irritations = SelectedText(LstIrritations);
    s.LimitCold = SelectedText(ListLimitCold);
    s.HotLimit = SelectedText(ListHotLimit);
    s.ConfidenceBand = SelectedText(LstConfidenceBand);
    s.PredictionBand = SelectedText(LstPredictionBand);
    // No current ball item saves an empty text, which LoadFormSetting skips on the next load.
    s.BallSelector = CmboBallSelector->currentIndex() >= 0 ? CmboBallSelector->currentText() : QString();
    s.GraphSelection = CmbGraphSelection->currentText();
    s.GraphType = CmbGraph->currentText();
    WriteMainWindowSettings(CurrentGame.DrawID, DataPaths.IxoSettingsPath, s);
    loadedSection_ = CurrentGame.DrawID;
    settingsLoaded_ = true;
    SettingsBusy = false;
}

} // namespace ixo
