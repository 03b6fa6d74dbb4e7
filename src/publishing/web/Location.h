#pragma once

#include <optional>
#include <string>

#include "engine/base/Describe.h"

/// Where the device's IP address is, as the location service tells it.
namespace Relay::Location {

struct LocationAddressDetail {
    std::string city;
    int city_code = 0;
    std::string district, province, street, street_number;

    DESCRIBE(LocationAddressDetail, (), city, city_code, district, province, street, street_number)
};

struct LocationPoint {
    std::string x, y;  ///< Longitude and latitude.

    DESCRIBE(LocationPoint, (), x, y)
};

struct LocationContent {
    std::string address;
    LocationAddressDetail address_detail;
    LocationPoint point;

    DESCRIBE(LocationContent, (), address, address_detail, point)
};

struct LocationInfo {
    std::string address;
    LocationContent content;
    int status = 0;

    DESCRIBE(LocationInfo, (), address, content, status)
};

/// Asks the service, if the settings name one.
void GetLocationInfo();
/// The last reply; none before it, and after a request that failed.
const std::optional<LocationInfo>& Info();

}  // namespace Relay::Location
