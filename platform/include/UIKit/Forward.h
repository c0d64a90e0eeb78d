/*
 * Names interface types for pointers and references; using members still needs the full header.
 */
#pragma once

class NSLayoutAnchor;
class NSLayoutConstraint;
class NSLayoutDimension;
class NSLayoutXAxisAnchor;
class NSLayoutYAxisAnchor;
class UIApplication;
class UIBezierPath;
class UIColor;
class UIDevice;
class UILayoutGuide;
class UINavigationBar;
class UINavigationController;
class UIScene;
class UIScreen;
class UISplitViewController;
class UIStackView;
class UITabBar;
class UITabBarController;
class UIView;
class UIViewController;
class UIWindow;
class UIWindowScene;

/* UIEdgeInsets is defined with struct; keep the keyword matching, since some ABIs mangle struct
   and class differently. */
struct UIEdgeInsets;
struct UIViewAnimatedChange;
struct UIViewAnimation;
