# The sign-in designer's screen in a real window under Xvfb.
set(area_libs app_company_ui)
