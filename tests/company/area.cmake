# The company's administration: set-up status, sign-up approval, company information and coin
# requests.
set(area_libs app_company)
