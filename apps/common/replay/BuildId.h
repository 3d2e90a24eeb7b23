// The commit this build was configured from ("unknown" outside a git checkout): a replay
// remembers it, and only the same build plays it again.
#pragma once

namespace zr {

const char* BuildId();

}  // namespace zr
