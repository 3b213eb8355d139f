#include "platform/foundation/Errors.h"

namespace Windows::inline Foundation {

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error& known) {
    const std::exception_ptr cause = known.nested_ptr();
    return known.what() + (cause ? "\n  because: " + Describe(cause) : "");
  } catch (const std::exception& standard) {
    return standard.what();
  } catch (...) {
    return "An unknown error";
  }
}

}  // namespace Windows::inline Foundation
