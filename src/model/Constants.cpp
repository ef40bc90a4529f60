/*
 * Gives the game the fixed values that differ between deployments, by reading them from the
 * settings through `setting`. Nothing is cached here, so each call looks its value up again, at
 * the moment of the call and not while the program loads. The functions share no state and can be
 * called in any order, once the settings can be read.
 */
#include "model/Constants.h"

#include "model/Texts.h"
#include "platform/Settings.h"

namespace pellow {

std::string Constants::CountryFlagUrl() {
    return setting("CountryFlagUrl");
}

std::string Constants::socialPictureUrl() {
    return setting("socialPictureUrl");
}

// As in the rest of the file, the key is the function's own name, letter for letter and with the
// same capitals. Renaming a key therefore means renaming the entry in the settings too, or the
// lookup asks for another one.
std::string Constants::ZOBUAPIServerURL() {
    return setting("ZOBUAPIServerURL");
}

std::string Constants::ZOBUContentServer() {
    return setting("ZOBUContentServer");
}

std::string Constants::storeRedirectUrl() {
    return setting("storeRedirectUrl");
}

std::string Constants::playStoreAppUrl() {
    return setting("playStoreAppUrl");
}

std::string Constants::appStoreAppUrl() {
    return setting("appStoreAppUrl");
}

std::string Constants::privacyUrl() {
    return setting("privacyUrl");
}

std::string Constants::termsUrl() {
    return setting("termsUrl");
}

std::string Constants::contactEmail() {
    return setting("contactEmail");
}

std::string Constants::url_facebook() {
    return setting("url_facebook");
}

std::string Constants::url_twitter() {
    return setting("url_twitter");
}

std::string Constants::url_instagram() {
    return setting("url_instagram");
}

std::string Constants::app_facebook_android() {
    return setting("app_facebook_android");
}

std::string Constants::app_facebook_ios() {
    return setting("app_facebook_ios");
}

std::string Constants::app_twitter() {
    return setting("app_twitter");
}

std::string Constants::app_instagram() {
    return setting("app_instagram");
}

// The key repeats this function's spelling, which differs from the `applovin` of the next two.
std::string Constants::apploveinBannerUnitId() {
    return setting("apploveinBannerUnitId");
}

std::string Constants::applovinInterstitialUnitId() {
    return setting("applovinInterstitialUnitId");
}

std::string Constants::applovinRewardedVideoUnitId() {
    return setting("applovinRewardedVideoUnitId");
}

std::string Constants::TestUserID() {
    return setting("TestUserID");
}

std::string Constants::EncryptionKey() {
    return setting("EncryptionKey");
}

std::string Texts::euCountriesList() {
    return setting("euCountriesList");
}

}  // namespace pellow
