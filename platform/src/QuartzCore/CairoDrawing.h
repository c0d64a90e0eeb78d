#pragma once

#include <cairo.h>

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGColor.h"
#include "QuartzCore/CGPath.h"
#include "QuartzCore/CGRect.h"

// The layer tree's geometry and colours as Cairo paths and sources. Cairo errors are sticky
// and would end all drawing into a context, so these never hand Cairo a value it refuses:
// callers check isDrawable() first, and sizes here are clamped.

// Finite numbers throughout, and no negative size.
bool isDrawable(const CGRect& rect);

// Extended colours are clamped to what a bitmap holds.
void setSourceColor(cairo_t* cairo, const CGColor& color);

// Appends path; a path with a non-finite point is left out whole.
void appendPath(cairo_t* cairo, const CGPath& path);

// Appends the outline of rect with the corners in corners rounded by radius (limited to
// half the shorter side), clockwise from the top-left.
void appendRoundedRect(cairo_t* cairo, const CGRect& rect, double radius, CACornerMask corners);
