// Planted catalogues: small ones that agree, and `planting` to change one
// language's, so that each check is shown to find what was planted.
export const planted = {
  en: `# Planted: English.
-brand = mess2pelagon
summary-files = { $count ->
    [one] One file of { $name }
   *[other] { $count } files of { $name }
  }
    .title = The files of { -brand }
choose = Choose the files
kind = { $kind ->
    [zip] A zip
   *[other] A file
  }
`,
  ja: `-brand = mess2pelagon
summary-files = { $name } のファイル { $count } 件
    .title = { -brand } のファイル
choose = ファイルを選ぶ
kind = { $kind ->
    [zip] ZIP
   *[other] ファイル
  }
`,
  fr: `-marque = mess2pelagon
summary-files = { $count ->
    [one] Un fichier de { $name }
    [many] { $count } de fichiers de { $name }
   *[other] { $count } fichiers de { $name }
  }
    .title = Les fichiers de { -marque }
choose = Choisir les fichiers
kind = { $kind ->
    [zip] Un zip
   *[other] Un fichier
  }
`,
};

// `planted` with `code`'s text changed by `change`.
export const planting = (code, change) => ({ ...planted, [code]: change(planted[code]) });
