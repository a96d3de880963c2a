#include "analytics/smc/paint/smc_layer_paint.h"
