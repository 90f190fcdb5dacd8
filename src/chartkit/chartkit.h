#pragma once
// The chart kit without its viewer widget: charts, colours, hot spots, array math and fits.
// The viewer widget is in chartkit/chartviewer.h.
#include "chartkit/arraymath.h"
#include "chartkit/chart.h"
#include "chartkit/color.h"
#include "chartkit/fieldformat.h"
#include "chartkit/imagemap.h"
#include "chartkit/regression.h"
