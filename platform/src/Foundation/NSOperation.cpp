/*
 * Runs one unit of work and announces its progress through key-value observation. start() moves
 * the operation from idle through executing to finished around main(), while cancel() only sets a
 * flag, which start() reads before the work begins. The flags are atomic and the completion block
 * has its own mutex, so other threads may read or change them meanwhile.
 */
#include "Foundation/NSOperation.h"

#include "ObjC/ObjCPropertyTable.h"

#include <cassert>

void NSOperation::start()
{
    if (executing_.load() || finished_.load()) {
        assert(false && "an operation is started only once");
        return;
    }
    // A cancelled operation still finishes, without running main(), so that those waiting for
    // "finished" hear it.
    if (isCancelled()) {
        changeFlag(finished_, "finished", true);
        return;
    }
    changeFlag(executing_, "executing", true);
    main();
    // Executing ends first, so that whoever hears "finished" finds the operation idle.
    changeFlag(executing_, "executing", false);
    changeFlag(finished_, "finished", true);
}

void NSOperation::main()
{
}

void NSOperation::cancel()
{
    // The first caller alone announces the change. The claim is separate from cancelled_, which
    // must still hold its old value when observers are told of the coming change.
    if (cancelClaimed_.exchange(true))
        return;
    changeFlag(cancelled_, "cancelled", true);
}

bool NSOperation::isExecuting() const
{
    return executing_.load();
}

bool NSOperation::isFinished() const
{
    return finished_.load();
}

bool NSOperation::isCancelled() const
{
    return cancelled_.load();
}

NSOperation::CompletionBlock NSOperation::completionBlock() const
{
    std::scoped_lock lock(completionMutex_);
    return completionBlock_;
}

void NSOperation::setCompletionBlock(CompletionBlock block)
{
    {
        std::scoped_lock lock(completionMutex_);
        completionBlock_.swap(block);
    }
    // The replaced block is destroyed here, outside the lock: its captures may do anything.
}

NSOperation::CompletionBlock NSOperation::takeCompletionBlock()
{
    CompletionBlock taken;
    std::scoped_lock lock(completionMutex_);
    // The swap leaves the stored block empty, so a block that is set once is handed out once.
    taken.swap(completionBlock_);
    return taken;
}

bool NSOperation::markEnqueued()
{
    // True for the first caller only, even when several threads race.
    return !enqueued_.exchange(true);
}

void NSOperation::changeFlag(std::atomic<bool>& flag, std::string_view key, bool value)
{
    // The store sits between the two notices, so observers can read the old value in the first and
    // the new one in the second.
    willChangeValueForKey(key);
    flag.store(value);
    didChangeValueForKey(key);
}

// The getters are virtual, so a subclass's own storage answers.
static const ObjCPropertyTable<NSOperation>& operationTable()
{
    static const ObjCPropertyTable<NSOperation> table {
        {{"executing",
             [](const NSOperation& self) {
                 return ObjCValue::boolean(self.isExecuting());
             }},
            {"finished",
                [](const NSOperation& self) {
                    return ObjCValue::boolean(self.isFinished());
                }},
            {"cancelled",
                [](const NSOperation& self) {
                    return ObjCValue::boolean(self.isCancelled());
                }}},
        {"isExecuting", "isFinished", "isCancelled", "start", "main", "cancel", "completionBlock",
            "setCompletionBlock:"}};
    return table;
}

std::optional<ObjCValue> NSOperation::readDeclaredKey(std::string_view key) const
{
    // This class's own keys are tried first; others fall through to NSObject.
    if (auto value = operationTable().read(*this, key))
        return value;
    return NSObject::readDeclaredKey(key);
}

bool NSOperation::declaresSelector(std::string_view selector) const
{
    return operationTable().declares(selector) || NSObject::declaresSelector(selector);
}
