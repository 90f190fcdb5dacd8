#pragma once
// The draw database: draw files, the loader and every table derived from the draws.
#include "database/custom_draw_files.h"
#include "database/default_draw_file.h"
#include "database/draw_file.h"
#include "database/draw_loader.h"
#include "database/draw_stats.h"
#include "database/draws_back.h"
#include "database/graph_counts.h"
#include "database/position_due.h"
#include "database/sorted_columns.h"
#include "database/sum_range.h"
