/*
 * Declares drawing and layer types for headers needing only their names.
 */
#pragma once

struct CGColor;
struct CGPoint;
struct CGRect;
struct CGSize;
class CGContext;
class CGImage;
class CGPath;

class CAAnimation;
class CABasicAnimation;
class CALayer;
class CAShapeLayer;
