#pragma once
#include "frame/frm_main.h"
