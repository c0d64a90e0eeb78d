#pragma once

#include <string_view>
#include <system_error>

// The POSIX calls that the file handle and the output stream share.

// The calling thread's errno as an error code.
std::error_code lastSystemError();

// Writes all the bytes, across partial writes and interruptions.
std::error_code writeAll(int descriptor, std::string_view bytes);

// Closes the descriptor, which is gone afterwards even when an error is reported.
std::error_code closeDescriptor(int descriptor);
