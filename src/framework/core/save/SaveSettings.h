/*
 * Declares the settings asset that the save manager reads once, on construction, to configure its
 * store; an asset loaded later does not alter a store that is already open.
 */
#pragma once

#include <string>

#include "framework/core/registry/SettingsSingleton.h"

namespace VeskLib {

BOOST_DEFINE_ENUM_CLASS(EEncryptionType, NONE, AES)
BOOST_DEFINE_ENUM_CLASS(ESaveLocation, FILE, PREFERENCES)

/// Where and how the save slots are stored.
class SaveSettings : public SettingsSingleton<SaveSettings> {
public:
    EEncryptionType m_encryptionType = EEncryptionType::AES;
    ESaveLocation m_saveLocation = ESaveLocation::PREFERENCES;
    std::string m_encryptionKey;

    DESCRIBE(SaveSettings, (), m_encryptionType, m_saveLocation, m_encryptionKey)
};

}  // namespace VeskLib
