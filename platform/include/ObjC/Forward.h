/*
 * Names the two types for code that needs only pointers or references.
 */
#pragma once

class NSObject;
class ObjCValue;
