#pragma once

namespace sandbox {

/// Makes the sample content, stored and generated, the assets of this process.
void mountSampleContent();

} // namespace sandbox
