# The SMC settings dialog and its "All coins" view in a real window under Xvfb.
set(area_libs app_smc_ui)
