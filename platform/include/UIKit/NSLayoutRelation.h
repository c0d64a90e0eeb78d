#pragma once

/// How a constraint's two sides compare, with the platform's values.
enum class NSLayoutRelation : int {
    lessThanOrEqual = -1,
    equal = 0,
};
