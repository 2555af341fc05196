# Writes the packages from a folder the install step filled (cmake -P, called
# by the packages target), so that nothing in them depends on the build's
# clock, user, umask or folder, or on the order in which the file system lists
# the files. Every entry has the time of the last commit (EPOCH), owner root,
# mode 644 or 755, and its place in name order.
#   Linux:   NAME_VERSION_DEBIAN_ARCH.deb, NAME-VERSION-1.RPM_ARCH.rpm and NAME-VERSION-SYSTEM.tar.gz
#   Windows: NAME-VERSION-SYSTEM.zip, its files at the top
# Each holds the web page, mess2pelagon.html.

set(stage ${STAGE})
set(epoch ${EPOCH})
set(package_name ${NAME}-${VERSION}-${SYSTEM})
file(MAKE_DIRECTORY ${OUT})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "packaging failed (${status}): ${command}")
  endif()
endfunction()

if(SYSTEM MATCHES "^windows")
  set(page ${stage}/mess2pelagon.html)
else()
  set(page ${stage}${PREFIX}/share/mess2pelagon/mess2pelagon.html)
endif()
if(NOT EXISTS ${page})
  message(FATAL_ERROR "packaging failed: the web page is missing; build it first (cmake --workflow --preset web), "
    "every package holds it")
endif()

# Modes and times of the staged tree made canonical; the archivers take them
# from there.
run(chmod -R u+rw,go=rX ${stage})
run(find ${stage} -exec touch -h -d @${epoch} {} +)
file(GLOB_RECURSE staged_files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT staged_files)

set(built_packages)

if(SYSTEM MATCHES "^windows")
  set(zip_file ${OUT}/${package_name}.zip)
  file(REMOVE ${zip_file})
  # -X leaves out the owner and the extra time fields; DOS times are local.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -9 -q ${zip_file} ${staged_files}
    WORKING_DIRECTORY ${stage} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "packaging failed: zip (${status}); is the zip program installed?")
  endif()
  list(APPEND built_packages ${zip_file})
else()
  set(tar_file ${OUT}/${package_name}.tar.gz)
  set(top ${package_name})
  execute_process(
    COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner --mtime=@${epoch}
      --transform=s|^\\.|${top}| -C ${stage} .
    COMMAND gzip -9 -n
    OUTPUT_FILE ${tar_file} RESULTS_VARIABLE statuses)
  if(NOT statuses STREQUAL "0;0")
    message(FATAL_ERROR "packaging failed: tar | gzip (${statuses})")
  endif()
  list(APPEND built_packages ${tar_file})

  # The program's libraries are all the C library's; the version it needs is
  # the newest symbol version it asks for.
  set(program ${stage}${PREFIX}/bin/${NAME})
  execute_process(COMMAND readelf -d -V -W ${program} OUTPUT_VARIABLE elf_text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "packaging failed: readelf cannot read ${program}")
  endif()
  string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" needed "${elf_text}")
  foreach(library IN LISTS needed)
    if(NOT library MATCHES "\\[(libc|libm|ld-linux[-a-z0-9_]*)\\.so\\.[0-9]+\\]")
      message(FATAL_ERROR "packaging failed: the program needs ${library}, which no dependency names")
    endif()
  endforeach()
  string(REGEX MATCHALL "GLIBC_[0-9]+\\.[0-9]+(\\.[0-9]+)?" glibc_versions "${elf_text}")
  string(REPLACE "GLIBC_" "" glibc_versions "${glibc_versions}")
  list(REMOVE_DUPLICATES glibc_versions)
  list(SORT glibc_versions COMPARE NATURAL ORDER DESCENDING)
  list(GET glibc_versions 0 glibc_version)

  # The RPM, from the same staged files; rpm names the machines its own way.
  if(DEBIAN_ARCH STREQUAL "arm64")
    set(RPM_ARCH aarch64)
  else()
    set(RPM_ARCH x86_64)
  endif()
  set(GLIBC_VERSION ${glibc_version})
  string(REPLACE "-" "_" RPM_VERSION "${VERSION}")
  set(rpm_top ${stage}-rpm)
  file(REMOVE_RECURSE ${rpm_top})
  file(MAKE_DIRECTORY ${rpm_top})
  file(READ ${RPM_CHANGELOG_FILE} RPM_CHANGELOG)
  configure_file(${SOURCE_DIR}/packaging/mess2pelagon.rpm-recipe.in ${rpm_top}/${NAME}.rpm-recipe @ONLY)
  set(rpm_file ${OUT}/${NAME}-${RPM_VERSION}-1.${RPM_ARCH}.rpm)
  file(REMOVE ${rpm_file})
  # Unsigned: a release's signature needs the project's key, which it has
  # not; rpmlint's one filter says so (packaging/rpmlintrc).
  run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch} TZ=UTC
    rpmbuild -bb --quiet --target ${RPM_ARCH}-linux
      --define "_topdir ${rpm_top}" --define "_rpmdir ${OUT}" --define "stage ${stage}"
      --define "_rpmfilename %%{NAME}-%%{VERSION}-%%{RELEASE}.%%{ARCH}.rpm"
      ${rpm_top}/${NAME}.rpm-recipe)
  file(REMOVE_RECURSE ${rpm_top})
  list(APPEND built_packages ${rpm_file})

  # What lintian would say that the project knows of: only the facts it
  # lacks, each with its reason.
  set(overrides_dir ${stage}${PREFIX}/share/lintian/overrides)
  file(MAKE_DIRECTORY ${overrides_dir})
  file(WRITE ${overrides_dir}/${NAME}
    "# The project has no public contact address yet: the Maintainer field and\n"
    "# the changelog name a local one until it has.\n"
    "${NAME}: bogus-mail-host Maintainer *\n"
    "${NAME}: bogus-mail-host-in-debian-changelog *\n")
  run(chmod -R u+rw,go=rX ${stage}${PREFIX}/share/lintian)
  run(find ${stage} -exec touch -h -d @${epoch} {} +)
  file(GLOB_RECURSE staged_files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
  list(SORT staged_files)

  set(size 0)
  set(md5sums "")
  foreach(path IN LISTS staged_files)
    file(SIZE ${stage}/${path} bytes)
    math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    file(MD5 ${stage}/${path} md5)
    string(APPEND md5sums "${md5}  ${path}\n")
  endforeach()

  set(control_dir ${stage}/DEBIAN)
  file(MAKE_DIRECTORY ${control_dir})
  file(WRITE ${control_dir}/control
    "Package: ${NAME}\n"
    "Version: ${VERSION}\n"
    "Architecture: ${DEBIAN_ARCH}\n"
    "Maintainer: ${CONTACT}\n"
    "Installed-Size: ${size}\n"
    "Depends: libc6 (>= ${glibc_version})\n"
    "Section: utils\n"
    "Priority: optional\n"
    "Description: ${SUMMARY}\n"
    " mess2pelagon reads a cheat file in the XML form of the MESS emulator and\n"
    " writes its cheats as the plain-text .dat cheat files that Pelagon reads,\n"
    " one file per section, in a folder Cheats below the working directory.\n"
    " .\n"
    " The package also holds the converter as a web page that runs in the\n"
    " browser without a network, listed in the desktop's menu.\n")
  file(WRITE ${control_dir}/md5sums "${md5sums}")
  run(chmod -R u+rw,go=rX ${control_dir})
  run(find ${control_dir} -exec touch -h -d @${epoch} {} +)
  set(deb_file ${OUT}/${NAME}_${VERSION}_${DEBIAN_ARCH}.deb)
  # dpkg-deb sorts the entries and takes every time stamp from SOURCE_DATE_EPOCH.
  run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
    dpkg-deb --root-owner-group -Zgzip -z9 --build ${stage} ${deb_file})
  list(APPEND built_packages ${deb_file})
endif()

foreach(package IN LISTS built_packages)
  message(STATUS "package: ${package}")
endforeach()
