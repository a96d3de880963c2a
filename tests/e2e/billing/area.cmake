#Walks link the driver, not the subsystem their folder is named after.
set(area_libs e2e_driver)
