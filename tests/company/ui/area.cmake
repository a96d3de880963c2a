# The company's pages and the sign-in designer in a real window under Xvfb.
set(area_libs app_company_ui)
