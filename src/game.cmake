# Libraries the game code itself uses beyond the engine: libcrypto for the MD5 digest of the
# form-post requests and pugixml for the XML serializer.
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
target_link_libraries(vellora_game PUBLIC OpenSSL::Crypto)
if(TARGET pugixml::pugixml)
  target_link_libraries(vellora_game PUBLIC pugixml::pugixml)
else()
  target_link_libraries(vellora_game PUBLIC pugixml)
endif()
