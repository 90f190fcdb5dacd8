#pragma once
// The graph options records live with the charts; this name is kept for window code.
#include "charts/graph_options.h"
