# The company's pages in a real window under Xvfb.
set(area_libs app_company_ui)
