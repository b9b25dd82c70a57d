# fish completion for zolktav-cli: commands, their options and values, the
# files each command reads and writes.

set -l commands check report dump load section suggest diagram cmq export-beams import-beams
set -l checking check report suggest diagram

complete -c zolktav-cli -f
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a check -d 'check every beam'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a report -d 'calculation report as PDF'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a dump -d 'all records as JSON'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a load -d 'project file from JSON'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a section -d 'section properties of a designation'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a suggest -d 'lightest passing rolled sections'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a diagram -d 'M, Q and deflection along a beam'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a cmq -d 'C, M0, Q0 for frame analysis'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a export-beams -d 'beams as a CSV table'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -a import-beams -d 'project from a CSV table of beams'
complete -c zolktav-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'show the version'
complete -c zolktav-cli -l help -s h -d 'show the usage'

# The files the commands read.
complete -c zolktav-cli -n "__fish_seen_subcommand_from check report dump suggest diagram cmq export-beams" -k -a '(__fish_complete_suffix .Tav)'
complete -c zolktav-cli -n "__fish_seen_subcommand_from load" -k -a '(__fish_complete_suffix .json)'
complete -c zolktav-cli -n "__fish_seen_subcommand_from import-beams" -k -a '(__fish_complete_suffix .csv)'
complete -c zolktav-cli -n "__fish_seen_subcommand_from import-beams" -l append-to -r -F -d 'project whose beams come first'

complete -c zolktav-cli -n "__fish_seen_subcommand_from check report suggest diagram cmq import-beams; or not __fish_seen_subcommand_from $commands" \
    -l defaults -r -F -d 'defaults file instead of the program\'s own'
complete -c zolktav-cli -n "__fish_seen_subcommand_from report load diagram export-beams import-beams" -s o -l output -r -F -d 'file to write (- for standard output)'
complete -c zolktav-cli -n "__fish_seen_subcommand_from $checking" -l fb-rule -x -a 'classic 2005' -d 'rule of the allowable bending stress'
complete -c zolktav-cli -n "__fish_seen_subcommand_from $checking" -l thick-plate-f -d 'F reduced for plates over 40 mm'
complete -c zolktav-cli -n "__fish_seen_subcommand_from $checking" -l si-code-f -d 'in SI units, F as the code values'
complete -c zolktav-cli -n "__fish_seen_subcommand_from check suggest diagram cmq" -l json -d 'as JSON'
complete -c zolktav-cli -n "__fish_seen_subcommand_from check diagram cmq" -l csv -d 'as CSV'
complete -c zolktav-cli -n "__fish_seen_subcommand_from check diagram export-beams" -l encoding -x -a 'utf-8 cp932' -d 'CSV encoding'
complete -c zolktav-cli -n "__fish_seen_subcommand_from suggest diagram cmq" -l beam -x -d 'beam number'
complete -c zolktav-cli -n "__fish_seen_subcommand_from diagram" -l points -x -d 'intervals of the sampling'
complete -c zolktav-cli -n "__fish_seen_subcommand_from diagram" -l format -x -a 'svg png pdf csv json' -d 'what to write'
complete -c zolktav-cli -n "__fish_seen_subcommand_from section" -l built-up -d 'welded: no fillets'
complete -c zolktav-cli -n "__fish_seen_subcommand_from suggest" -l series -x -a '(__fish_complete_list , "printf \'%s\n\' narrow medium wide fixed all")' -d 'series'
complete -c zolktav-cli -n "__fish_seen_subcommand_from suggest" -l edition -x -a 'new old' -d 'JIS edition'
complete -c zolktav-cli -n "__fish_seen_subcommand_from suggest" -l max-depth -x -d 'largest H in mm'
complete -c zolktav-cli -n "__fish_seen_subcommand_from suggest" -l max-width -x -d 'largest B in mm'
complete -c zolktav-cli -n "__fish_seen_subcommand_from suggest" -l top -x -d 'sizes per beam'
