# A throw-away certificate authority and a server certificate for *.vantyr.test, made at build
# time so no key is ever committed.
set(cert_dir ${CMAKE_BINARY_DIR}/test-certs)
add_custom_command(
  OUTPUT ${cert_dir}/ca.pem ${cert_dir}/server.pem ${cert_dir}/server.key
  COMMAND ${CMAKE_COMMAND} -E make_directory ${cert_dir}
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/support/make-test-certs.sh ${cert_dir}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/make-test-certs.sh
  VERBATIM)
add_custom_target(test_certs DEPENDS ${cert_dir}/ca.pem ${cert_dir}/server.pem ${cert_dir}/server.key)
