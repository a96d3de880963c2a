# The company SMC setup page and the company SMC trade book card in a real window under Xvfb.
set(area_libs app_smc_ui app_company_ui)
