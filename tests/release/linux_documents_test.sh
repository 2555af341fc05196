#!/usr/bin/env bash
# The Linux packages' changelogs, written from a changelog of two releases
# whose items hold UTF-8 beyond ASCII, ";", "[", "]" and "%": each must be
# the expected file byte for byte, in Debian's form and in RPM's.
#   linux_documents_test.sh SOURCE_DIR CMAKE MAN_PAGE
set -euo pipefail
source_dir=$1 cmake=$2 man_page=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixtures=$source_dir/tests/release
"$cmake" -DSOURCE_DIR="$source_dir" -DOUT="$work" -DNAME=mess2pelagon -DVERSION=2.0.0 "-DCONTACT=Dev <dev@localhost>" \
  -DMAN_PAGE="$man_page" -DAPPSTREAM_ID=x.y.z -DCHANGELOG="$fixtures/changelog-beyond-ascii.md" \
  -P "$source_dir/cmake/linux-documents.cmake"
gzip -dc "$work/changelog.gz" | cmp - "$fixtures/changelog-beyond-ascii.debian"
cmp "$work/rpm-changelog" "$fixtures/changelog-beyond-ascii.rpm"
grep -qF '<release version="2.0.0" date="2026-12-24"/>' "$work/x.y.z.metainfo.xml"
echo "both changelogs and the AppStream release are as expected"
