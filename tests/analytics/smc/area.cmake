# The smart-money setups: requests, the overlay's load, the layer's geometry and its painter.
set(area_libs app_smc_paint)
