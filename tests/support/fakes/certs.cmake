# A throw-away certificate authority, a server certificate for *.vantyr.test, a self-signed one
# and one for another name, made at build time so no key is ever committed.
set(cert_dir ${CMAKE_BINARY_DIR}/test-certs)
set(cert_files ${cert_dir}/ca.pem ${cert_dir}/server.pem ${cert_dir}/server.key
  ${cert_dir}/selfsigned.pem ${cert_dir}/selfsigned.key ${cert_dir}/othername.pem
  ${cert_dir}/othername.key)
add_custom_command(
  OUTPUT ${cert_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${cert_dir}
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/support/fakes/make-test-certs.sh ${cert_dir}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/fakes/make-test-certs.sh
  VERBATIM)
add_custom_target(test_certs DEPENDS ${cert_files})
