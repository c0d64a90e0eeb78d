#pragma once

namespace velmora {

class ElementAttributes;
class ViewReading;

// What comes after an element a walk has opened.
enum class WalkOn {
    // Its children's elements, then its close.
    intoChildren,
    // Its close, at once.
    pastChildren,
    // Nothing: the walk ends here, without closing what is open.
    stop,
};

// What one walk over the view tree (walkViewTree) makes: each element is opened with its view's
// reading and attributes, then come its children's elements, then it is closed. Main thread
// only, like the walk.
class ViewTreeOutput {
public:
    virtual ~ViewTreeOutput() = default;

    virtual WalkOn openElement(ViewReading& reading, const ElementAttributes& attributes) = 0;
    // reading is the one the element was opened with.
    virtual void closeElement(ViewReading& reading) = 0;
};

// What each element of a walk carries, read from its view: the attributes of a build, which may
// depend on where the view stands. Main thread only, like the walk.
class ElementReader {
public:
    virtual ~ElementReader() = default;

    // attributes comes empty.
    virtual void readAttributes(ViewReading& reading, ElementAttributes& attributes) = 0;
    // Around the children of the element just read, when the walk goes into them.
    virtual void enterChildren(ViewReading&) { }
    virtual void leaveChildren() { }
};

} // namespace velmora
