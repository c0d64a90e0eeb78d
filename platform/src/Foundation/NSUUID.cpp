/*
 * Fills an identifier with random bytes from Boost and writes it out as uppercase hexadecimal
 * text.
 */
#include "Foundation/NSUUID.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include <algorithm>

NSUUID::NSUUID()
{
    // A generator per identifier: it holds no state worth sharing, so threads share nothing.
    boost::uuids::random_generator_pure generator;
    const boost::uuids::uuid identifier = generator();
    std::copy(identifier.begin(), identifier.end(), bytes_.begin());
}

std::string NSUUID::UUIDString() const
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Hyphens go in before bytes 4, 6, 8 and 10, which groups the digits 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        // High half first: 0xA7 gives "A", then "7".
        text += hexDigits[bytes_[i] >> 4];
        text += hexDigits[bytes_[i] & 0x0F];
    }
    return text;
}
