# The operators' build settings. Give one as in: cmake --preset release -DPEBPEB_WEB_HOST=https://example.org

option(PEBPEB_OTHER_STORE "The variant build for another store, which sells no diamond packs" OFF)

set(PEBPEB_WEB_HOST "" CACHE STRING "Where the community pages are; empty for the back end in use")
set(PEBPEB_APP_HOST "" CACHE STRING "Where the list of the makers' apps is; empty for the back end in use")
set(PEBPEB_REWARD_HOST "" CACHE STRING "Where the reward service is; empty for the back end in use")
set(PEBPEB_BANNER_HOST "" CACHE STRING "Where the operators' banner is; empty for the back end in use")

set(PEBPEB_BANNER_UNIT_IOS "sandbox-banner-ios" CACHE STRING "The banner's advert unit on iOS")
set(PEBPEB_BANNER_UNIT_GOOGLE "sandbox-banner-google" CACHE STRING "The banner's advert unit on Android")
set(PEBPEB_INTERSTITIAL_UNIT "sandbox-interstitial" CACHE STRING "The interstitial's advert unit on Android")

set(PEBPEB_OFFER_WALL_APP_IOS "" CACHE STRING "The offer wall's application id on iOS")
set(PEBPEB_OFFER_WALL_APP_GOOGLE "" CACHE STRING "The offer wall's application id on Android")
set(PEBPEB_OFFER_WALL_TOKEN_IOS "" CACHE STRING "The offer wall's security token on iOS")
set(PEBPEB_OFFER_WALL_TOKEN_GOOGLE "" CACHE STRING "The offer wall's security token on Android")

if(PEBPEB_OTHER_STORE)
    set(PEBPEB_OTHER_STORE_VALUE true)
else()
    set(PEBPEB_OTHER_STORE_VALUE false)
endif()
configure_file(${PROJECT_SOURCE_DIR}/src/framework/deployment.cpp.in ${PROJECT_BINARY_DIR}/deployment.cpp @ONLY ESCAPE_QUOTES)
