#pragma once
// The head that writes of a policy in work share: the WIP and its iteration, under the names the
// procedure gives them, then the policy's office, number, certificate, renewal certificate and
// endorsement, each required; then the procedure's own.
#include "database/engine/procedure.h"

#include <initializer_list>
#include <vector>

namespace koru::procedures {

inline std::vector<engine::Param> afterPolicyKey(const engine::Param& wip, const engine::Param& iteration,
                                                 std::initializer_list<engine::Param> rest) {
    std::vector<engine::Param> params{wip,
                                      iteration,
                                      "@policy_iss_off_cd",
                                      "@policy_no",
                                      {"@certificate_no", engine::Arg::Integer},
                                      "@renewal_cert_no",
                                      {"@endorsement_no", engine::Arg::Integer}};
    params.insert(params.end(), rest);
    return params;
}

}  // namespace koru::procedures
