# The SMC "All coins" view's logic: rows, sides, statuses and the load per window.
set(area_libs app_smc)
