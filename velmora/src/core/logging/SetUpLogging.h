#pragma once

namespace velmora {

// Makes the shared logger: a console writer at level debug with the disk stream as its file
// writer, after the disk stream has wiped and re-created its folders. Run once, by the
// dependency container, before anything else of the agent exists.
void setUpLogging();

} // namespace velmora
