#!/usr/bin/env bash
# The style the repository keeps: every shell script (scripts/, tests/,
# bench/) clean under ShellCheck, with .shellcheckrc, and every C++ file as
# .clang-format lays it out, by Debian's clang-format (the version that
# scripts/deps.sh installs). Either prints what it finds and fails.
#
# Usage: scripts/checks/style.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
need shellcheck clang-format
cd "$root"

mapfile -t scripts < <(git ls-files '*.sh')
step "shellcheck ($(shellcheck --version | sed -n 's/^version: //p')): ${#scripts[@]} scripts"
shellcheck "${scripts[@]}" || fail "shellcheck finds the above"

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.cc' '*.hpp')
step "$(clang-format --version | sed 's/^ *//'): ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}" || fail "clang-format would lay out the above otherwise"
passed
