# The company's SMC setup and its trade book: working copy, choices, banner, load and save, and
# the trade list's filters, search, order and pages.
set(area_libs app_smc)
