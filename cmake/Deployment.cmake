# The operators' build settings. Give one as in: cmake --preset release -DPEBPEB_WEB_HOST=https://example.org

option(PEBPEB_OTHER_STORE "The variant build for another store, which sells no diamond packs" OFF)
set(PEBPEB_DEVICE_CASE "" CACHE STRING "The store case amazon or ausp; empty for the operating system's own")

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

set(PEBPEB_PRODUCT_PREFIX "sandbox.pebpeb" CACHE STRING "What the stores' ids of the diamond packs begin with")
set(PEBPEB_SOCIAL_APP_ID "" CACHE STRING "The app's id at the social network")
set(PEBPEB_CONSUMER_KEY "" CACHE STRING "The consumer key of the social network's posting interface")
set(PEBPEB_CONSUMER_SECRET "" CACHE STRING "The secret that goes with the consumer key")
set(PEBPEB_LEADERBOARD "" CACHE STRING "The leaderboard's id")
set(PEBPEB_RANKING_URL "" CACHE STRING "The address of the ranking web page")

if(PEBPEB_OTHER_STORE)
    set(PEBPEB_OTHER_STORE_VALUE true)
else()
    set(PEBPEB_OTHER_STORE_VALUE false)
endif()
configure_file(${PROJECT_SOURCE_DIR}/src/framework/deployment.cpp.in ${PROJECT_BINARY_DIR}/deployment.cpp @ONLY ESCAPE_QUOTES)
