#!/bin/sh
# Makes a test CA and a server certificate for *.vantyr.test and the exchanges' hosts signed by it,
# a self-signed certificate for the same names that nobody vouches for, and one signed by the CA
# for another name only (elsewhere.test), into the folder $1.
set -eu
dir=$1
cd "$dir"
openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Vantyr Test CA" \
  -keyout ca.key -out ca.pem \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=*.vantyr.test" -keyout server.key -out server.csr 2>/dev/null
printf 'subjectAltName=DNS:*.vantyr.test,DNS:vantyr.test,DNS:fapi.binance.com,DNS:fstream.binance.com,DNS:api.binance.com,DNS:www.okx.com,DNS:api.bybit.com\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > ext.cnf
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 3650 \
  -extfile ext.cnf -out server.pem 2>/dev/null
openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=*.vantyr.test" \
  -keyout selfsigned.key -out selfsigned.pem \
  -addext "subjectAltName=DNS:*.vantyr.test,DNS:vantyr.test" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=elsewhere.test" -keyout othername.key -out othername.csr 2>/dev/null
printf 'subjectAltName=DNS:elsewhere.test\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > ext.cnf
openssl x509 -req -in othername.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 3650 \
  -extfile ext.cnf -out othername.pem 2>/dev/null
rm -f server.csr othername.csr ext.cnf ca.srl
