#include <ObjC/NSObject.h>
#include <ObjC/ObjCPropertyTable.h>

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace sample::nested {

class Shape : public NSObject {
public:
    std::string name = "shape";
    int corners = 0;

protected:
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override
    {
        static const ObjCPropertyTable<Shape> table {
            {"name",
                [](const Shape& shape) {
                    return ObjCValue::text(shape.name);
                }},
            {"corners",
                [](const Shape& shape) {
                    return ObjCValue::signedInteger(shape.corners);
                }},
        };
        if (auto value = table.read(*this, key))
            return value;
        return NSObject::readDeclaredKey(key);
    }
};

class Square : public Shape {
public:
    bool filled = true;
    mutable std::vector<std::string> undefinedKeys;

    ObjCValue valueForUndefinedKey(std::string_view key) const override
    {
        undefinedKeys.emplace_back(key);
        return ObjCValue::text("undefined");
    }

protected:
    std::optional<ObjCValue> readDeclaredKey(std::string_view key) const override
    {
        if (auto value = table().read(*this, key))
            return value;
        return Shape::readDeclaredKey(key);
    }
    bool declaresSelector(std::string_view selector) const override
    {
        return table().declares(selector) || Shape::declaresSelector(selector);
    }

private:
    static const ObjCPropertyTable<Square>& table()
    {
        static const ObjCPropertyTable<Square> table {
            {{"isFilled",
                 [](const Square& square) {
                     return ObjCValue::boolean(square.filled);
                 }},
                // Overrides the base class's answer for the same key.
                {"corners",
                    [](const Square&) {
                        return ObjCValue::unsignedInteger(4);
                    }}},
            {"drawInRect:"}};
        return table;
    }
};

template <typename T> class Box : public NSObject {
};

} // namespace sample::nested

class PrivateLookingLayer : public NSObject {
public:
    std::string className() const override { return "_UIStackedImageContainerLayer"; }
};

using sample::nested::Shape;
using sample::nested::Square;

TEST(NSObjectTest, ClassNamesAreUnqualifiedDynamicNames)
{
    EXPECT_EQ(std::make_shared<NSObject>()->className(), "NSObject");
    std::shared_ptr<Shape> square = std::make_shared<Square>();
    EXPECT_EQ(square->className(), "Square");
    EXPECT_EQ(std::make_shared<sample::nested::Box<Square>>()->className(), "Box");
    EXPECT_EQ(std::make_shared<PrivateLookingLayer>()->className(), "_UIStackedImageContainerLayer");
}

TEST(NSObjectTest, ClassNamesReadFromManyThreadsAtOnceAgree)
{
    // Names are worked out once per class, by whichever thread asks first.
    struct Late final : NSObject { };
    struct Later final : NSObject { };
    const std::shared_ptr<NSObject> objects[] = {std::make_shared<Late>(), std::make_shared<Later>()};
    std::atomic<int> wrong {0};
    {
        std::vector<std::jthread> readers;
        for (int thread = 0; thread < 4; ++thread) {
            readers.emplace_back([&] {
                for (int i = 0; i < 100; ++i)
                    wrong += objects[0]->className() != "Late" || objects[1]->className() != "Later";
            });
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(NSObjectTest, KindTestsCountSubclassesButExactTestsDoNot)
{
    std::shared_ptr<NSObject> square = std::make_shared<Square>();
    EXPECT_TRUE(square->isKindOfClass<Shape>());
    EXPECT_TRUE(square->isKindOfClass<Square>());
    EXPECT_FALSE(square->isMemberOfClass<Shape>());
    EXPECT_TRUE(square->isMemberOfClass<Square>());
    EXPECT_FALSE(square->isSameClassAs(*std::make_shared<Shape>()));
    EXPECT_TRUE(square->isSameClassAs(*std::make_shared<Square>()));
}

namespace {

struct Adopted {
    virtual ~Adopted() = default;
};

// Classes enough to share the remembered answers' slots; every third adopts Adopted.
template <int N> struct Numbered : std::conditional_t<N % 2 == 0, Square, Shape> {
};
template <int N> struct NumberedAdopting : Numbered<N>, Adopted {
};

template <int... N> std::vector<std::shared_ptr<NSObject>> numberedObjects(std::integer_sequence<int, N...>)
{
    std::vector<std::shared_ptr<NSObject>> objects;
    (objects.push_back(N % 3 == 0 ? std::shared_ptr<NSObject>(std::make_shared<NumberedAdopting<N>>())
                                  : std::shared_ptr<NSObject>(std::make_shared<Numbered<N>>())),
        ...);
    return objects;
}

} // namespace

TEST(NSObjectTest, KindTestsRememberedPerClassStayRightAcrossManyClassesAndThreads)
{
    const auto objects = numberedObjects(std::make_integer_sequence<int, 150>());
    std::atomic<int> wrong {0};
    {
        std::vector<std::jthread> askers;
        for (int thread = 0; thread < 4; ++thread) {
            askers.emplace_back([&, thread] {
                for (int round = 0; round < 3; ++round) {
                    for (std::size_t index = 0; index < objects.size(); ++index) {
                        // Each thread in its own order, so that classes take slots from each other.
                        const auto& object = *objects[(index * (thread + 1)) % objects.size()];
                        wrong += object.isKindOfClass<Square>()
                            != (dynamic_cast<const Square*>(&object) != nullptr);
                        wrong += object.isKindOfClass<Adopted>()
                            != (dynamic_cast<const Adopted*>(&object) != nullptr);
                        wrong += !object.isKindOfClass<Shape>();
                    }
                }
            });
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(NSObjectTest, KeyValueReadsWalkUpTheClassChainMostSpecificFirst)
{
    auto square = std::make_shared<Square>();
    square->name = "";
    EXPECT_EQ(square->valueForKey("name"), ObjCValue::text(""));
    EXPECT_EQ(square->valueForKey("isFilled"), ObjCValue::boolean(true));
    const ObjCValue corners = square->valueForKey("corners");
    EXPECT_EQ(corners.kind(), ObjCValue::Kind::unsignedInteger);
    EXPECT_EQ(corners.integerValue(), 4);
    EXPECT_EQ(std::make_shared<Shape>()->valueForKey("corners").kind(), ObjCValue::Kind::signedInteger);
}

TEST(NSObjectTest, UnknownKeysGoToTheOverridableUndefinedKeyHandler)
{
    auto square = std::make_shared<Square>();
    EXPECT_EQ(square->valueForKey("missing"), ObjCValue::text("undefined"));
    EXPECT_EQ(square->undefinedKeys, std::vector<std::string> {"missing"});
    EXPECT_TRUE(std::make_shared<Shape>()->valueForKey("missing").isNone());
}

TEST(NSObjectTest, RespondsToDeclaredGettersAndMethodsOnly)
{
    auto square = std::make_shared<Square>();
    EXPECT_TRUE(square->respondsToSelector("isFilled"));
    EXPECT_TRUE(square->respondsToSelector("drawInRect:"));
    EXPECT_TRUE(square->respondsToSelector("description"));
    EXPECT_FALSE(square->respondsToSelector("drawInRect"));
    EXPECT_FALSE(std::make_shared<Shape>()->respondsToSelector("isFilled"));
}

TEST(NSObjectTest, NumberBoxesKeepTheirKindAndConvertSafely)
{
    EXPECT_TRUE(ObjCValue::boolean(false).isNumber());
    EXPECT_FALSE(ObjCValue::text("1").isNumber());
    EXPECT_TRUE(ObjCValue::object(nullptr).isNone());
    EXPECT_NE(ObjCValue::boolean(true), ObjCValue::signedInteger(1));
    EXPECT_EQ(ObjCValue::doubleNumber(-7.9).integerValue(), -7);
    EXPECT_EQ(ObjCValue::doubleNumber(1e300).integerValue(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ObjCValue::doubleNumber(std::numeric_limits<double>::quiet_NaN()).integerValue(), 0);
    EXPECT_EQ(ObjCValue::floatNumber(0.5f).doubleValue(), 0.5);
    EXPECT_EQ(ObjCValue::text("x").integerValue(), 0);
}

TEST(NSObjectTest, SerialsAreNeverReused)
{
    std::set<std::uint64_t> serials;
    for (int i = 0; i < 1000; ++i)
        serials.insert(std::make_shared<NSObject>()->serial());
    EXPECT_EQ(serials.size(), 1000u);
}

TEST(NSObjectTest, AssociatedObjectsAreStrongAndAWeakBoxIsNot)
{
    static const char strongKey = 0;
    static const char weakKey = 0;
    auto object = std::make_shared<NSObject>();
    auto held = std::make_shared<NSObject>();
    std::weak_ptr<NSObject> watchHeld = held;
    object->setAssociatedObject(&strongKey, std::shared_ptr<NSObject>(held));
    auto boxed = std::make_shared<NSObject>();
    object->setAssociatedObject(&weakKey, std::weak_ptr<NSObject>(boxed));
    held.reset();
    boxed.reset();
    EXPECT_FALSE(watchHeld.expired());
    EXPECT_TRUE(std::any_cast<std::weak_ptr<NSObject>>(object->associatedObject(&weakKey)).expired());
    EXPECT_FALSE(object->associatedObject(&held).has_value());
    object.reset();
    EXPECT_TRUE(watchHeld.expired());
}

TEST(NSObjectTest, EachKeyKeepsItsOwnValueHoweverManyAreSet)
{
    static const char keys[5] = {};
    auto object = std::make_shared<NSObject>();
    for (int index = 0; index < 5; ++index)
        object->setAssociatedObject(&keys[index], index);
    // Replaced, emptied and made: the first keys and the later ones alike.
    object->setAssociatedObject(&keys[0], 10);
    object->setAssociatedObject(&keys[3], 13);
    object->setAssociatedObject(&keys[1], std::any());
    EXPECT_EQ(std::any_cast<int>(object->associatedObject(&keys[4], [] { return std::any(99); })), 4);
    EXPECT_EQ(std::any_cast<int>(object->associatedObject(&keys[1], [] { return std::any(11); })), 11);
    const int expected[5] = {10, 11, 2, 13, 4};
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(std::any_cast<int>(object->associatedObject(&keys[index])), expected[index]) << index;
        EXPECT_EQ(object->readAssociatedObject(
                      &keys[index], [](const std::any& value) { return std::any_cast<int>(value); }),
            expected[index])
            << index;
    }
    EXPECT_FALSE(object->associatedObject(&object).has_value());
}

TEST(NSObjectTest, ConcurrentFirstReadsOfAnAssociatedObjectAgree)
{
    static const char key = 0;
    auto object = std::make_shared<NSObject>();
    std::atomic<int> made {0};
    std::vector<std::string> seen(8);
    {
        std::vector<std::jthread> readers;
        for (std::size_t i = 0; i < seen.size(); ++i) {
            readers.emplace_back([&, i] {
                seen[i] = std::any_cast<std::string>(
                    object->associatedObject(&key, [&] { return std::any(std::to_string(++made)); }));
            });
        }
    }
    for (const auto& text : seen)
        EXPECT_EQ(text, seen.front());
}

TEST(NSObjectTest, ObserversHearPriorThenAfterUntilTheirHandleIsGone)
{
    auto object = std::make_shared<NSObject>();
    std::vector<std::string> heard;
    auto handle = object->addObserver(
        "finished", [&](NSObject&, std::string_view key, NSObject::KeyValueChange change) {
            heard.push_back(
                std::string(key) + (change == NSObject::KeyValueChange::prior ? ":prior" : ":after"));
        });
    object->willChangeValueForKey("finished");
    object->didChangeValueForKey("finished");
    object->willChangeValueForKey("executing");
    EXPECT_EQ(heard, (std::vector<std::string> {"finished:prior", "finished:after"}));
    handle.reset();
    object->didChangeValueForKey("finished");
    EXPECT_EQ(heard.size(), 2u);
}

TEST(NSObjectTest, DescriptionNamesTheClass)
{
    EXPECT_EQ(std::make_shared<Square>()->description().rfind("<Square: 0x", 0), 0u);
}
