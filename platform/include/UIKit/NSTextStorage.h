#pragma once

#include "ObjC/NSObject.h"

#include <string>

/// The text a text system lays out and draws; here, its characters only. Main thread only.
class NSTextStorage : public NSObject {
public:
    NSTextStorage() = default;
    explicit NSTextStorage(std::string string)
        : string_(std::move(string))
    {
    }

    const std::string& string() const { return string_; }
    void setString(std::string string);

private:
    std::string string_;
};
