# Settings fixed at build time and handed to the code through a generated header.
#   OSTREVAN_TAG_KEY      the 16-byte message tag key, as 32 hex digits; it must equal the
#                         device firmware's key. Never printed.
#   OSTREVAN_UPGRADE_URL  the https address that the upgrade dialog opens.

set(OSTREVAN_TAG_KEY "000102030405060708090a0b0c0d0e0f" CACHE STRING
    "Message tag key shared with the device firmware: 32 hex digits")
set(OSTREVAN_UPGRADE_URL "https://ostrevan.example/products/ostrevan-wireless" CACHE STRING
    "Web address opened by the upgrade dialog")

string(LENGTH "${OSTREVAN_TAG_KEY}" _ostrevan_key_length)
if(NOT _ostrevan_key_length EQUAL 32)
    message(FATAL_ERROR "OSTREVAN_TAG_KEY must be exactly 32 hex digits (16 bytes); "
                        "the value given has ${_ostrevan_key_length} characters")
endif()
if(NOT OSTREVAN_TAG_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "OSTREVAN_TAG_KEY may hold only the hex digits 0-9, a-f and A-F")
endif()

# Only the host is open: the scheme and the path of the wireless model's page are fixed. The
# address ends up inside a C++ string literal, so the host may hold no character that needs
# escaping there.
if(NOT OSTREVAN_UPGRADE_URL MATCHES "^https://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?/products/ostrevan-wireless$")
    message(FATAL_ERROR "OSTREVAN_UPGRADE_URL must be https://<host>/products/ostrevan-wireless, "
                        "with a host of letters, digits, . and -")
endif()

set(_ostrevan_key_bytes "")
foreach(_index RANGE 0 30 2)
    string(SUBSTRING "${OSTREVAN_TAG_KEY}" ${_index} 2 _byte)
    list(APPEND _ostrevan_key_bytes "0x${_byte}")
endforeach()
list(JOIN _ostrevan_key_bytes ", " OSTREVAN_TAG_KEY_BYTES)

include(GNUInstallDirs)
set(OSTREVAN_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/buildSettings.h.in"
               "${OSTREVAN_GENERATED_DIR}/buildSettings.h" @ONLY)
