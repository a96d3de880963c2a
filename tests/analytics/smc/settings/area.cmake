# The SMC settings dialog's logic: edits, drop-downs, banner, check line, history, load and save.
set(area_libs app_smc)
