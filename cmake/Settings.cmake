# The build's settings. Change one with: cmake --preset game -DNAME=value

# Declares a setting whose value must have `length` characters, all from the class `characters`.
function(korrino_key_setting name default length characters help)
    set(${name} "${default}" CACHE STRING "${help}")
    string(LENGTH "${${name}}" actual)
    if(NOT actual EQUAL length OR NOT "${${name}}" MATCHES "^[${characters}]*$")
        message(FATAL_ERROR "${name} must be ${length} characters from [${characters}]")
    endif()
endfunction()

korrino_key_setting(KORRINO_PASS_PHRASE "korrino-dev-pass" 16 " -~"
    "Enciphers the save file and the tables. A save opens only with the phrase that wrote it")

set(KORRINO_PACKAGE_ID "com.vantor.korrino" CACHE STRING "The app's identifier in the store")
set(KORRINO_SUPPORT_URL "" CACHE STRING "The webhook that receives support messages")
set(KORRINO_DEVELOPER_URL "" CACHE STRING "The maker's page in the store")
set(KORRINO_REMOTE_CONFIG_URL "" CACHE STRING "Where the tuning values are published")

string(REPEAT "0" 86 no_ad_key)
korrino_key_setting(KORRINO_AD_KEY "${no_ad_key}" 86 "A-Za-z0-9_-" "The ad network's key")
korrino_key_setting(KORRINO_AD_BANNER_ID "0000000000000001" 16 "0-9a-f" "The banner's ad unit")
korrino_key_setting(KORRINO_AD_INTERSTITIAL_ID "0000000000000002" 16 "0-9a-f" "The interstitial's ad unit")
korrino_key_setting(KORRINO_AD_VIDEO_ID "0000000000000003" 16 "0-9a-f" "The rewarded video's ad unit")

# An installed game finds its resources by this path from its own folder, so the prefix can move.
include(GNUInstallDirs)
set(KORRINO_INSTALLED_DATA ${CMAKE_INSTALL_DATADIR}/korrino)
cmake_path(RELATIVE_PATH KORRINO_INSTALLED_DATA BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
    OUTPUT_VARIABLE KORRINO_INSTALLED_RESOURCES)

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
