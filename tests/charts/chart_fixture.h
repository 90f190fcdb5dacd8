#pragma once
// Loads a game the way the program does at start-up (data folder, registry,
// draw file) so that the charts and hover sentences read real records.
#include <QDir>
#include <QFile>

#include "charts/count_charts.h"
#include "common/test_support.h"
#include "core/color_palette.h"
#include "core/core_state.h"
#include "core/game_catalogue.h"
#include "core/ini_details.h"
#include "database/default_draw_file.h"
#include "database/draw_loader.h"
#include "database/draw_stats.h"
#include "charts/graph_options.h"
#include "core/main_window_state.h"
#include "platform/settings_store.h"

namespace ixo::test {

inline void ResetAllForCharts()
{
    ResetCoreState();
    ResetCurrentGameRecord();
    ResetDatabaseState();
    ResetGraphOptions();
    ResetChartState();
    ResetMainWindowState();
}

// drawFile empty: the default draw file (game 511, 89 draws). Otherwise a file
// of tests/data, installed as the active draw file.
inline void LoadGameForCharts(const QString& sourcePath = QString())
{
    ResetAllForCharts();
    ScriptedMessages answers;
    platform::DeleteSetting(RegAppName, QStringLiteral("DataBase"));
    GetINIDetails();
    SetColorPallette();
    if (!sourcePath.isEmpty()) {
        const QString name = QFileInfo(sourcePath).fileName();
        const QString target = DataPaths.Draws_WorkingPath + QStringLiteral("Databases/") + name;
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        QFile::copy(sourcePath, target);
        platform::SaveSetting(RegAppName, QStringLiteral("DataBase"), QStringLiteral("DrawFileName"), name);
        GetINIDetails();
    } else {
        CheckDatabaseFileExsists(DataPaths.DataBasePath);
    }
    QString path = DataPaths.DataBasePath;
    LoadDatabase(path);
}

// Selects one ball as the ball selector does: 0 "All Numbers", 1..12 a
// position, 13/14 a bonus ball.
inline void SelectBall(int ball)
{
    BallFilters = BallFilterFlags{};
    if (ball == 0) BallFilters.AllNumbers = -1;
    else if (ball <= 12) BallFilters.Ball[size_t(ball)] = -1;
    else if (ball == 13) BallFilters.BonusBall1 = -1;
    else BallFilters.BonusBall2 = -1;
}

} // namespace ixo::test
