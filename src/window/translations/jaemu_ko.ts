<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
    <context>
        <name>AccountAlias</name>
        <message>
            <source>alias file %1 is a folder</source>
            <translation>별칭 파일 %1이(가) 폴더입니다</translation>
        </message>
        <message>
            <source>alias file %1 cannot be read: %2</source>
            <translation>별칭 파일 %1을(를) 읽을 수 없습니다: %2</translation>
        </message>
        <message>
            <source>alias file %1 is larger than %2 KiB; it cannot be an alias file</source>
            <translation>별칭 파일 %1이(가) %2 KiB보다 큽니다. 별칭 파일일 수 없습니다</translation>
        </message>
        <message>
            <source>alias file %1 is not UTF-8 text</source>
            <translation>별칭 파일 %1이(가) UTF-8 텍스트가 아닙니다</translation>
        </message>
        <message>
            <source>alias file %1, line %2: %3</source>
            <translation>별칭 파일 %1, %2번째 줄: %3</translation>
        </message>
        <message>
            <source>a section is written [Name]</source>
            <translation>절(section)은 [이름]으로 씁니다</translation>
        </message>
        <message>
            <source>section %1 looks like [%2] misspelt; write it [%2]</source>
            <translation>절 %1은(는) [%2]의 오타로 보입니다. [%2]로 쓰세요</translation>
        </message>
        <message>
            <source>a second [%1] section; give it once</source>
            <translation>[%1] 절이 두 번 있습니다. 한 번만 쓰세요</translation>
        </message>
        <message>
            <source>expected [Section], key = value or a comment</source>
            <translation>[절], 키 = 값 또는 주석이 와야 합니다</translation>
        </message>
        <message>
            <source>[%1] has a second %2</source>
            <translation>[%1]에 %2이(가) 두 번 있습니다</translation>
        </message>
        <message>
            <source>first_fiscal_year %1 %2</source>
            <translation>first_fiscal_year %1: %2</translation>
        </message>
        <message>
            <source>[%1] has no key %2; its keys are name and first_fiscal_year</source>
            <translation>[%1]에는 키 %2이(가) 없습니다. 키는 name과 first_fiscal_year입니다</translation>
        </message>
        <message>
            <source>[%1] has no key %2; did you mean url?</source>
            <translation>[%1]에는 키 %2이(가) 없습니다. url을 쓰려던 것입니까?</translation>
        </message>
        <message>
            <source>[%1] has a second url</source>
            <translation>[%1]에 url이 두 번 있습니다</translation>
        </message>
        <message>
            <source>url is empty</source>
            <translation>url이 비어 있습니다</translation>
        </message>
        <message>
            <source>alias file %1 has no url in section [%2]</source>
            <translation>별칭 파일 %1의 [%2] 절에 url이 없습니다</translation>
        </message>
        <message>
            <source>leave the password out and let the login dialog ask for it (PostgreSQL also takes it from PGPASSWORD or the password file ~/.pgpass)</source>
            <translation>암호를 빼고 로그인 창에서 입력하세요(PostgreSQL은 PGPASSWORD나 암호 파일 ~/.pgpass에서도 읽습니다)</translation>
        </message>
        <message>
            <source>alias file %1 holds a password, which a file for every user of the machine cannot keep secret; %2</source>
            <translation>별칭 파일 %1에 암호가 있습니다. 이 컴퓨터의 모든 사용자가 읽는 파일은 암호를 지킬 수 없습니다. %2</translation>
        </message>
        <message>
            <source>alias file %1 holds a password and other users can read it; make it readable by you only (chmod 600 %1), or %2</source>
            <translation>별칭 파일 %1에 암호가 있고 다른 사용자도 읽을 수 있습니다. 본인만 읽게 하거나(chmod 600 %1) %2</translation>
        </message>
        <message>
            <source>alias file %1 may be changed by other users; make it writable by its owner only (chmod go-w %1)</source>
            <translation>별칭 파일 %1을(를) 다른 사용자가 바꿀 수 있습니다. 소유자만 쓸 수 있게 하세요(chmod go-w %1)</translation>
        </message>
        <message>
            <source>alias file %1 belongs to another user (uid %2), who chooses the database it names; use a file of your own or the system's</source>
            <translation>별칭 파일 %1은(는) 다른 사용자(uid %2)의 것이며, 그 사용자가 데이터베이스를 정합니다. 본인의 파일이나 시스템의 파일을 쓰세요</translation>
        </message>
        <message>
            <source>alias file %1: </source>
            <translation>별칭 파일 %1: </translation>
        </message>
        <message>
            <source>alias file %1, line %2</source>
            <translation>별칭 파일 %1, %2번째 줄</translation>
        </message>
    </context>
    <context>
        <name>AccountConnection</name>
        <message>
            <source>the login to %1 was cancelled; press 실행 to give the user name and password again</source>
            <translation>%1 로그인을 취소했습니다. 실행을 누르면 사용자 이름과 암호를 다시 묻습니다</translation>
        </message>
    </context>
    <context>
        <name>AccountMasterCheck</name>
        <message>
            <source>TEST_AC_CODE holds no account: every statement would be one of headings without a figure; fill the account master first (acctdb demo makes a demo company)</source>
            <translation>TEST_AC_CODE에 계정이 없습니다. 어느 재무제표든 금액 없는 제목 줄뿐입니다. 먼저 계정 과목을 채우세요(acctdb demo로 예제 회사를 만들 수 있습니다)</translation>
        </message>
        <message>
            <source>a statement counts a journal line once for each row of its account, so those lines would count as often</source>
            <translation>재무제표는 분개 한 줄을 그 계정의 행마다 한 번씩 세므로, 그 분개들이 그만큼 여러 번 세어집니다</translation>
        </message>
    </context>
    <context>
        <name>Amount</name>
        <message>
            <source>an amount is not a finite number</source>
            <translation>금액이 유한한 수가 아닙니다</translation>
        </message>
        <message>
            <source>a sum of about %1 is past 2^53, where the database's sums are binary floating point and no longer exact; the statement is not shown rather than shown wrong</source>
            <translation>합계 약 %1이(가) 2^53을 넘습니다. 데이터베이스의 합계가 이진 부동소수점이라 더는 정확하지 않으므로, 틀린 재무제표를 보이지 않고 멈춥니다</translation>
        </message>
        <message>
            <source>the value %1 is not an amount</source>
            <translation>값 %1은(는) 금액이 아닙니다</translation>
        </message>
    </context>
    <context>
        <name>BranchList</name>
        <message>
            <source>a branch is its place in the list ordered by code, so every branch after them would show another branch's figures</source>
            <translation>지점은 코드 순서 목록에서의 자리로 정해지므로, 그 뒤의 모든 지점이 다른 지점의 금액을 보이게 됩니다</translation>
        </message>
    </context>
    <context>
        <name>BusyIndicator</name>
        <message>
            <source>Computing the statement on the database server...</source>
            <translation>데이터베이스 서버에서 계산하고 있습니다...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>CodeColumns</name>
        <message>
            <source>%1.%2 is %3, which compares trailing blanks: "10101041000 " and "10101041000" would be two codes and the statement wrong; %4</source>
            <translation>%1.%2이(가) %3이라 뒤 공백까지 비교합니다: "10101041000 "과 "10101041000"이 다른 코드가 되어 재무제표가 틀립니다. %4</translation>
        </message>
        <message>
            <source>declared without COLLATE RTRIM</source>
            <translation>COLLATE RTRIM 없이 선언됨</translation>
        </message>
        <message>
            <source>declare it TEXT COLLATE RTRIM (SQLite cannot change a column in place: copy the table into one made as "acctdb create --print-sql --dialect sqlite" shows)</source>
            <translation>TEXT COLLATE RTRIM으로 선언하세요(SQLite는 열을 그 자리에서 바꿀 수 없으니 "acctdb create --print-sql --dialect sqlite"가 보여 주는 대로 만든 테이블로 복사하세요)</translation>
        </message>
        <message>
            <source>change it to character(%3): ALTER TABLE %1 ALTER COLUMN %2 TYPE character(%3)</source>
            <translation>character(%3)로 바꾸세요: ALTER TABLE %1 ALTER COLUMN %2 TYPE character(%3)</translation>
        </message>
        <message>
            <source> (and %1 more code columns; "acctdb check" lists them)</source>
            <translation> (코드 열 %1개 더. "acctdb check"가 모두 보여 줍니다)</translation>
        </message>
    </context>
    <context>
        <name>CommandLine</name>
        <message>
            <source>option %1 needs %2</source>
            <translation>옵션 %1에는 %2이(가) 필요합니다</translation>
        </message>
        <message>
            <source>%1 takes no value</source>
            <translation>%1에는 값을 주지 않습니다</translation>
        </message>
        <message>
            <source>unknown option %1; see --help</source>
            <translation>알 수 없는 옵션 %1입니다. --help를 보세요</translation>
        </message>
        <message>
            <source>%1 is given twice; give it once</source>
            <translation>%1이(가) 두 번 주어졌습니다. 한 번만 주세요</translation>
        </message>
    </context>
    <context>
        <name>CompanyHeader</name>
        <message>
            <source>%1: the first fiscal year %2 is after the statement's year %3</source>
            <translation>%1: 첫 회계연도 %2이(가) 재무제표의 연도 %3보다 뒤입니다</translation>
        </message>
        <message>
            <source>the company name is empty</source>
            <translation>회사 이름이 비어 있습니다</translation>
        </message>
        <message>
            <source>the company name is longer than %1 characters</source>
            <translation>회사 이름이 %1자보다 깁니다</translation>
        </message>
        <message>
            <source>the company name holds a control character</source>
            <translation>회사 이름에 제어 문자가 있습니다</translation>
        </message>
        <message>
            <source>the company name holds an invisible or direction-changing character (U+%1)</source>
            <translation>회사 이름에 보이지 않거나 쓰기 방향을 바꾸는 문자(U+%1)가 있습니다</translation>
        </message>
    </context>
    <context>
        <name>Connection</name>
        <message>
            <source>%1 is %2; give whole seconds from 1 to 3600</source>
            <translation>%1이(가) %2입니다. 1부터 3600까지의 초를 정수로 주세요</translation>
        </message>
        <message>
            <source>the Qt SQL driver %1 is not installed</source>
            <translation>Qt SQL 드라이버 %1이(가) 설치되어 있지 않습니다</translation>
        </message>
        <message>
            <source>the database file does not exist; create it with "acctdb demo" (demo company) or "acctdb create" (empty tables)</source>
            <translation>데이터베이스 파일이 없습니다. "acctdb demo"(예제 회사)나 "acctdb create"(빈 테이블)로 만드세요</translation>
        </message>
        <message>
            <source>the ODBC driver reached a server that is neither Microsoft SQL Server nor PostgreSQL, the two whose SQL the programs speak</source>
            <translation>ODBC 드라이버가 연결한 서버가 Microsoft SQL Server도 PostgreSQL도 아닙니다. 프로그램은 이 두 가지의 SQL만 씁니다</translation>
        </message>
        <message>
            <source>database alias "%1" (%2)</source>
            <translation>데이터베이스 별칭 "%1"(%2)</translation>
        </message>
        <message>
            <source> (the URL comes from url in [Account] of the alias file %1: correct it there)</source>
            <translation> (이 URL은 별칭 파일 %1의 [Account] 절 url 값입니다. 그곳에서 고치세요)</translation>
        </message>
        <message>
            <source> (the URL comes from the environment variable ACCOUNT_DB)</source>
            <translation> (이 URL은 환경 변수 ACCOUNT_DB의 값입니다)</translation>
        </message>
        <message>
            <source> at %1, port %2</source>
            <translation>(%1, 포트 %2)</translation>
        </message>
        <message>
            <source> at %1, on the driver's default port</source>
            <translation>(%1, 드라이버의 기본 포트)</translation>
        </message>
        <message>
            <source> of the ODBC data source %1</source>
            <translation>(ODBC 데이터 원본 %1)</translation>
        </message>
        <message>
            <source> on this machine (libpq's default socket or PGHOST)</source>
            <translation>(이 컴퓨터: libpq의 기본 소켓 또는 PGHOST)</translation>
        </message>
        <message>
            <source>: could not connect to the database server%1: nothing answered; check the host name and port, that the server runs and accepts TCP/IP connections there, and that no firewall blocks it%2</source>
            <translation>: 데이터베이스 서버%1에 연결하지 못했습니다. 응답이 없습니다. 호스트 이름과 포트, 서버가 실행 중이고 그곳에서 TCP/IP 연결을 받는지, 방화벽이 막고 있지 않은지 확인하세요%2</translation>
        </message>
        <message>
            <source>: the host name %1 is not known to the network's name service; check its spelling%2</source>
            <translation>: 호스트 이름 %1을(를) 네트워크의 이름 서비스가 알지 못합니다. 철자를 확인하세요%2</translation>
        </message>
        <message>
            <source>give the password in PGPASSWORD or in libpq's password file (~/.pgpass), or open the statement window, which asks for it</source>
            <translation>암호를 PGPASSWORD나 libpq의 암호 파일(~/.pgpass)에 주거나, 암호를 묻는 재무제표 창을 여세요</translation>
        </message>
        <message>
            <source>give the user and password as UID={...};PWD={...} in the connection string, or open the statement window, which asks for them</source>
            <translation>사용자와 암호를 연결 문자열에 UID={...};PWD={...}로 주거나, 이를 묻는 재무제표 창을 여세요</translation>
        </message>
        <message>
            <source>check the user and password</source>
            <translation>사용자와 암호를 확인하세요</translation>
        </message>
        <message>
            <source> (the database is in write-ahead-log mode, where even a reader must write the -wal and -shm files beside it, and its folder %1 is on a read-only medium: copy the file to a writable folder, or have it switched to "PRAGMA journal_mode=DELETE" before it is put on that medium)</source>
            <translation> (데이터베이스가 미리 쓰기 로그(write-ahead-log) 모드라 읽기만 해도 옆에 -wal, -shm 파일을 써야 하는데, 폴더 %1이(가) 읽기 전용 매체에 있습니다. 쓸 수 있는 폴더로 파일을 복사하거나, 그 매체에 넣기 전에 "PRAGMA journal_mode=DELETE"로 바꾸게 하세요)</translation>
        </message>
        <message>
            <source> (the database is in write-ahead-log mode, where even a reader must write the -wal and -shm files beside it, and its folder %1 is not writable for you: ask for write access to the folder, or have its owner run "PRAGMA journal_mode=DELETE" on the file)</source>
            <translation> (데이터베이스가 미리 쓰기 로그(write-ahead-log) 모드라 읽기만 해도 옆에 -wal, -shm 파일을 써야 하는데, 폴더 %1에 쓸 권한이 없습니다. 폴더의 쓰기 권한을 요청하거나, 소유자에게 그 파일에 "PRAGMA journal_mode=DELETE"를 실행하게 하세요)</translation>
        </message>
        <message>
            <source>; a statement makes temporary tables of its own session, and this login may not: have the database's owner run GRANT TEMPORARY ON DATABASE %1 TO %2</source>
            <translation>. 재무제표는 자기 세션의 임시 테이블을 만드는데 이 로그인은 그럴 수 없습니다. 데이터베이스 소유자에게 GRANT TEMPORARY ON DATABASE %1 TO %2를 실행하게 하세요</translation>
        </message>
        <message>
            <source>the login</source>
            <translation>그 로그인</translation>
        </message>
        <message>
            <source>; this login's transactions are read-only on this server (a hot standby, or a server in recovery), and a statement needs one that may write temporary tables of its own session: connect to the primary server, which allows it to a login that may only read</source>
            <translation>. 이 서버(핫 스탠바이 또는 복구 중인 서버)에서는 이 로그인의 트랜잭션이 읽기 전용인데, 재무제표에는 자기 세션의 임시 테이블을 쓸 수 있는 트랜잭션이 필요합니다. 읽기만 하는 로그인에도 이를 허용하는 주 서버에 연결하세요</translation>
        </message>
        <message>
            <source>process %1 of user %2</source>
            <translation>사용자 %2의 프로세스 %1</translation>
        </message>
        <message>
            <source> from %1</source>
            <translation>, 접속지 %1</translation>
        </message>
        <message>
            <source>, since %1</source>
            <translation>, %1부터</translation>
        </message>
        <message>
            <source> (held by %1)</source>
            <translation> (잡고 있는 쪽: %1)</translation>
        </message>
        <message>
            <source>: another client holds the account tables (a rewrite such as acctdb demo or reset, or an old program's statement); gave up after waiting %1 s (%2 sets how long), try again when it is done</source>
            <translation>: 다른 클라이언트가 계정 테이블을 잡고 있습니다(acctdb demo나 reset 같은 다시 쓰기, 또는 예전 프로그램의 재무제표). %1초 기다린 뒤 그만두었습니다(%2로 시간을 정합니다). 끝난 뒤 다시 하세요</translation>
        </message>
        <message>
            <source>: the connection to the database server was lost</source>
            <translation>: 데이터베이스 서버와의 연결이 끊어졌습니다</translation>
        </message>
        <message>
            <source>cancelled at the user's request</source>
            <translation>사용자의 요청으로 취소했습니다</translation>
        </message>
        <message>
            <source>reading the branch list</source>
            <translation>지점 목록을 읽는 중</translation>
        </message>
        <message>
            <source>reading the types of the code columns</source>
            <translation>코드 열의 형식을 읽는 중</translation>
        </message>
        <message>
            <source>opening</source>
            <translation>여는 중</translation>
        </message>
        <message>
            <source>setting up the session</source>
            <translation>세션을 설정하는 중</translation>
        </message>
        <message>
            <source>reading who holds the tables</source>
            <translation>테이블을 잡고 있는 쪽을 읽는 중</translation>
        </message>
        <message>
            <source>starting a transaction</source>
            <translation>트랜잭션을 시작하는 중</translation>
        </message>
        <message>
            <source>asking for one snapshot, read-write for the temporary tables</source>
            <translation>하나의 스냅숏을 요청하는 중(임시 테이블은 읽기-쓰기)</translation>
        </message>
        <message>
            <source>asking for one snapshot</source>
            <translation>하나의 스냅숏을 요청하는 중</translation>
        </message>
        <message>
            <source>committing</source>
            <translation>커밋하는 중</translation>
        </message>
        <message>
            <source>reading the period's journal lines</source>
            <translation>기간의 분개를 읽는 중</translation>
        </message>
        <message>
            <source>creating the period's journal table</source>
            <translation>기간의 분개 테이블을 만드는 중</translation>
        </message>
        <message>
            <source>counting the amounts in that unit</source>
            <translation>그 단위의 금액을 세는 중</translation>
        </message>
        <message>
            <source>emptying one branch's journal table</source>
            <translation>한 지점의 분개 테이블을 비우는 중</translation>
        </message>
        <message>
            <source>copying one branch's sums</source>
            <translation>한 지점의 합계를 옮겨 담는 중</translation>
        </message>
        <message>
            <source>dropping the period's journal table</source>
            <translation>기간의 분개 테이블을 지우는 중</translation>
        </message>
        <message>
            <source>statement query over the shared pass</source>
            <translation>공유 집계 위의 재무제표 조회</translation>
        </message>
        <message>
            <source>summing again the sums with a NULL or fractional amount</source>
            <translation>NULL 또는 소수 금액이 든 합계를 분개별로 다시 합산하는 중</translation>
        </message>
        <message>
            <source>taking out the sums they were part of</source>
            <translation>그 분개가 들어 있던 합계를 빼는 중</translation>
        </message>
        <message>
            <source>the transaction's settings</source>
            <translation>트랜잭션 설정</translation>
        </message>
        <message>
            <source>the transaction's settings and the period's parameters</source>
            <translation>트랜잭션 설정과 기간 매개변수</translation>
        </message>
        <message>
            <source>preparing the statement attributes</source>
            <translation>재무제표 속성을 준비하는 중</translation>
        </message>
        <message>
            <source>attribute reset, deleting heading accounts</source>
            <translation>속성 복원 중, 제목 계정 삭제</translation>
        </message>
        <message>
            <source>attribute reset, resetting balance types and links</source>
            <translation>속성 복원 중, 잔액 구분과 연결 복원</translation>
        </message>
        <message>
            <source>inserting heading accounts</source>
            <translation>제목 계정을 넣는 중</translation>
        </message>
        <message>
            <source>setting balance types by class</source>
            <translation>분류별 잔액 구분을 정하는 중</translation>
        </message>
        <message>
            <source>setting linked account codes</source>
            <translation>연결 계정 코드를 정하는 중</translation>
        </message>
        <message>
            <source>looking for attributes left by another client</source>
            <translation>다른 클라이언트가 남긴 속성을 찾는 중</translation>
        </message>
        <message>
            <source>reading the account codes</source>
            <translation>계정 코드를 읽는 중</translation>
        </message>
        <message>
            <source>dropping the private copy of TEST_AC_CODE</source>
            <translation>TEST_AC_CODE의 개인 사본을 지우는 중</translation>
        </message>
        <message>
            <source>reading TEST_AC_CODE</source>
            <translation>TEST_AC_CODE를 읽는 중</translation>
        </message>
        <message>
            <source>counting the lines of ACCOUNT_JEN_AA</source>
            <translation>ACCOUNT_JEN_AA의 줄을 세는 중</translation>
        </message>
        <message>
            <source>looking for the covering journal index</source>
            <translation>분개장의 포함 색인을 찾는 중</translation>
        </message>
        <message>
            <source>looking for the journal's period index</source>
            <translation>분개장의 기간 색인을 찾는 중</translation>
        </message>
        <message>
            <source>reading the account codes of ACCOUNT_JEN_AA</source>
            <translation>ACCOUNT_JEN_AA의 계정 코드를 읽는 중</translation>
        </message>
        <message>
            <source>looking for journal lines whose code has no account</source>
            <translation>계정이 없는 코드의 분개를 찾는 중</translation>
        </message>
        <message>
            <source>reading the branch codes</source>
            <translation>지점 코드를 읽는 중</translation>
        </message>
        <message>
            <source>counting the branches</source>
            <translation>지점을 세는 중</translation>
        </message>
        <message>
            <source>reading the periods and branches of ACCOUNT_JEN_AA</source>
            <translation>ACCOUNT_JEN_AA의 기간과 지점을 읽는 중</translation>
        </message>
        <message>
            <source>setting the memory for the indexes</source>
            <translation>색인용 메모리를 정하는 중</translation>
        </message>
        <message>
            <source>creating the tables</source>
            <translation>테이블을 만드는 중</translation>
        </message>
        <message>
            <source>creating the indexes</source>
            <translation>색인을 만드는 중</translation>
        </message>
        <message>
            <source>locking the tables to drop</source>
            <translation>지울 테이블을 잠그는 중</translation>
        </message>
        <message>
            <source>dropping the tables</source>
            <translation>테이블을 지우는 중</translation>
        </message>
        <message>
            <source>statement query of the whole company</source>
            <translation>회사 전체의 재무제표 쿼리를 실행하는 중</translation>
        </message>
        <message>
            <source>statement query</source>
            <translation>재무제표 쿼리를 실행하는 중</translation>
        </message>
        <message>
            <source>finding the smallest unit of the amounts</source>
            <translation>금액의 가장 작은 단위를 찾는 중</translation>
        </message>
        <message>
            <source>indexing the period's journal table</source>
            <translation>기간의 분개 테이블에 색인을 만드는 중</translation>
        </message>
        <message>
            <source>indexing the period's journal table by period</source>
            <translation>기간의 분개 테이블에 기간별 색인을 만드는 중</translation>
        </message>
        <message>
            <source>gathering the statistics of the period's journal table</source>
            <translation>기간의 분개 테이블 통계를 모으는 중</translation>
        </message>
    </context>
    <context>
        <name>DataCheck</name>
        <message>
            <source>%1: the account code %2 is not 11 digits (only trailing blanks may follow them)</source>
            <translation>%1: 계정 코드 %2이(가) 11자리 숫자가 아닙니다(뒤에는 공백만 올 수 있습니다)</translation>
        </message>
        <message>
            <source>%1: a permanent account (it has a Serial_No) uses a heading code; heading codes are reserved for the heading lines of the statements</source>
            <translation>%1: 상설 계정(Serial_No가 있음)이 제목 코드를 씁니다. 제목 코드는 재무제표의 제목 줄 전용입니다</translation>
        </message>
        <message>
            <source>%1: Serial_No is empty; the attribute reset keeps this row (it deletes rows without Serial_No only on heading codes), but older clients delete every row without one: give the account its Serial_No</source>
            <translation>%1: Serial_No가 비어 있습니다. 속성 복원은 이 줄을 남기지만(Serial_No 없는 줄은 제목 코드만 지웁니다), 예전 클라이언트는 Serial_No 없는 줄을 모두 지웁니다. 계정에 Serial_No를 주세요</translation>
        </message>
        <message>
            <source>%1: %2 is %3, not "%5" as in %4 of the code; the class columns must repeat the slices of the code</source>
            <translation>%1: %2이(가) %3입니다. 코드의 %4처럼 "%5"이어야 합니다. 분류 열은 코드의 해당 부분과 같아야 합니다</translation>
        </message>
        <message>
            <source>TEST_AC_CODE %1: %2 rows have this account code (trailing blanks do not make codes different); each code may have only one row</source>
            <translation>TEST_AC_CODE %1: 이 계정 코드의 줄이 %2개입니다(뒤 공백은 코드를 구별하지 않습니다). 코드마다 한 줄만 있어야 합니다</translation>
        </message>
        <message>
            <source>TEST_AC_CODE is not at rest: %1 heading rows without Serial_No are left from an old client's statement run; "acctdb reset" removes them</source>
            <translation>TEST_AC_CODE가 원래 상태가 아닙니다: 예전 클라이언트의 재무제표 실행이 Serial_No 없는 제목 줄 %1개를 남겼습니다. "acctdb reset"이 지웁니다</translation>
        </message>
        <message>
            <source>TEST_AC_CODE is not at rest: %1 rows have a JAN_CHECK other than '99'; "acctdb reset" puts it back</source>
            <translation>TEST_AC_CODE가 원래 상태가 아닙니다: %1개 줄의 JAN_CHECK가 '99'가 아닙니다. "acctdb reset"이 되돌립니다</translation>
        </message>
        <message>
            <source>TEST_AC_CODE is not at rest: %1 rows have a link column other than '%2'; "acctdb reset" puts them back</source>
            <translation>TEST_AC_CODE가 원래 상태가 아닙니다: %1개 줄의 연결 열이 '%2'이(가) 아닙니다. "acctdb reset"이 되돌립니다</translation>
        </message>
        <message>
            <source>advice: ACCOUNT_JEN_AA has %1 lines and no index that carries the columns the statements read; they read the journal about twice as fast with: %2</source>
            <translation>권고: ACCOUNT_JEN_AA에 %1줄이 있지만 재무제표가 읽는 열을 담은 색인이 없습니다. 다음 색인이 있으면 분개장을 약 두 배 빨리 읽습니다: %2</translation>
        </message>
        <message>
            <source>advice: ACCOUNT_JEN_AA has no index that begins with KUBUN_BON, YEAR_CHAR, MONTH_CHAR, AC_JENCODE, which serves the statements' read of a period on every engine: %1</source>
            <translation>권고: ACCOUNT_JEN_AA에 KUBUN_BON, YEAR_CHAR, MONTH_CHAR, AC_JENCODE로 시작하는 색인이 없습니다. 어느 엔진에서든 재무제표가 기간을 읽을 때 쓰입니다: %1</translation>
        </message>
        <message>
            <source>%1: the account code AC_JENCODE %2 is not 11 digits (only trailing blanks may follow them)</source>
            <translation>%1: 계정 코드 AC_JENCODE %2이(가) 11자리 숫자가 아닙니다(뒤에는 공백만 올 수 있습니다)</translation>
        </message>
        <message>
            <source>%1: the account code AC_JENCODE "%2" has no row in TEST_AC_CODE, so every statement leaves these lines out (their CR_AMT sum to %3, their DR_AMT to %4)</source>
            <translation>%1: 계정 코드 AC_JENCODE "%2"의 줄이 TEST_AC_CODE에 없어 모든 재무제표가 이 분개를 뺍니다(CR_AMT 합계 %3, DR_AMT 합계 %4)</translation>
        </message>
        <message>
            <source>%1: %2 is empty (NULL); a statement leaves the line out of every sum of CR_AMT - DR_AMT, so its other side vanishes too: write 0 for no amount</source>
            <translation>%1: %2이(가) 비어 있습니다(NULL). 재무제표가 이 줄을 CR_AMT - DR_AMT 합계에서 모두 빼므로 반대쪽 금액도 사라집니다. 금액이 없으면 0을 쓰세요</translation>
        </message>
        <message>
            <source>%1: %2 holds the text %3, which the statements sum as 0; amounts must be numbers</source>
            <translation>%1: %2에 텍스트 %3이(가) 있어 재무제표가 0으로 더합니다. 금액은 숫자여야 합니다</translation>
        </message>
        <message>
            <source>%1: YEAR_CHAR is %2; the year must be exactly four digits</source>
            <translation>%1: YEAR_CHAR가 %2입니다. 연도는 정확히 네 자리 숫자여야 합니다</translation>
        </message>
        <message>
            <source>%1: MONTH_CHAR is %2; the month must be two characters from "01" to "12", with a leading zero</source>
            <translation>%1: MONTH_CHAR가 %2입니다. 월은 앞에 0을 붙인 "01"부터 "12"까지의 두 글자여야 합니다</translation>
        </message>
        <message>
            <source>%1: KUBUN_BON is %2; the branch must be five digits</source>
            <translation>%1: KUBUN_BON이 %2입니다. 지점은 다섯 자리 숫자여야 합니다</translation>
        </message>
        <message>
            <source>%1: KUBUN_BON "%2" names no branch; Kubun_Table has %3 branches, numbered from "00000" in Kubun_Code order</source>
            <translation>%1: KUBUN_BON "%2"에 해당하는 지점이 없습니다. Kubun_Table에는 Kubun_Code 순서로 "00000"부터 번호가 매겨진 지점 %3개가 있습니다</translation>
        </message>
    </context>
    <context>
        <name>DatabaseUrl</name>
        <message>
            <source>database URL option %1 is not a libpq connection option</source>
            <translation>데이터베이스 URL의 옵션 %1은(는) libpq 연결 옵션이 아닙니다</translation>
        </message>
        <message>
            <source>database URL option "%1" is given twice</source>
            <translation>데이터베이스 URL의 옵션 "%1"이(가) 두 번 주어졌습니다</translation>
        </message>
        <message>
            <source>database URL option "%1" has a ';' in its value, which the PostgreSQL driver cannot pass on</source>
            <translation>데이터베이스 URL의 옵션 "%1" 값에 ';'이 있어 PostgreSQL 드라이버가 넘길 수 없습니다</translation>
        </message>
        <message>
            <source>database URL "sqlite:" names no file</source>
            <translation>데이터베이스 URL "sqlite:"에 파일 이름이 없습니다</translation>
        </message>
        <message>
            <source>database URL "odbc:" has no connection string</source>
            <translation>데이터베이스 URL "odbc:"에 연결 문자열이 없습니다</translation>
        </message>
        <message>
            <source>database URL is not of the form %1</source>
            <translation>데이터베이스 URL이 %1 형식이 아닙니다</translation>
        </message>
        <message>
            <source>database URL must begin with sqlite:, postgresql:// or odbc:</source>
            <translation>데이터베이스 URL은 sqlite:, postgresql:// 또는 odbc:로 시작해야 합니다</translation>
        </message>
    </context>
    <context>
        <name>DuplicateCodes</name>
        <message>
            <source>%1 holds the %2 codes %3 (codes compare without trailing blanks): %4; give each row a code of its own</source>
            <translation>%1에 %2 코드 %3이(가) 있습니다(코드는 뒤 공백 없이 비교합니다): %4. 행마다 고유한 코드를 주세요</translation>
        </message>
    </context>
    <context>
        <name>EachBranchExport</name>
        <message>
            <source>--branch each writes one file per branch: give a folder, --output DIR/ (for xlsx also --output FILE.xlsx, one workbook with a sheet per branch)</source>
            <translation>--branch each는 지점마다 파일 하나를 씁니다: 폴더를 --output DIR/로 주세요(xlsx는 --output FILE.xlsx로 지점마다 시트가 하나인 통합 문서 하나도 됩니다)</translation>
        </message>
        <message>
            <source>--branch each writes one %1 file per branch into a folder, and --output %2 names none: end it with / to name a folder</source>
            <translation>--branch each는 지점마다 %1 파일 하나를 폴더에 쓰는데, --output %2은(는) 폴더가 아닙니다: 폴더를 뜻하려면 /로 끝내세요</translation>
        </message>
        <message>
            <source>cannot write into %1: it is a file, not a folder; name a folder</source>
            <translation>%1에 쓸 수 없습니다: 폴더가 아니라 파일입니다. 폴더를 주세요</translation>
        </message>
        <message>
            <source>cannot write into the folder %1: it does not exist; make it first, or name another</source>
            <translation>폴더 %1에 쓸 수 없습니다: 그런 폴더가 없습니다. 먼저 만들거나 다른 폴더를 주세요</translation>
        </message>
        <message>
            <source>cannot write into the folder %1: you may not write in it; name another, or ask for the right to write</source>
            <translation>폴더 %1에 쓸 수 없습니다: 쓰기 권한이 없습니다. 다른 폴더를 주거나 쓰기 권한을 받으세요</translation>
        </message>
        <message>
            <source>%1; none of the %2 files of this run was put in place and the folder is as it was: mend that and run the command again</source>
            <translation>%1. 이번 실행의 파일 %2개는 하나도 제자리에 놓이지 않았고 폴더는 그대로입니다: 그것을 바로잡고 명령을 다시 실행하세요</translation>
        </message>
        <message>
            <source>%1; %2 of the %3 files were put in place before it, the others not: mend that and run the command again</source>
            <translation>%1. 그 전에 파일 %3개 중 %2개는 제자리에 놓였고 나머지는 놓이지 않았습니다: 그것을 바로잡고 명령을 다시 실행하세요</translation>
        </message>
    </context>
    <context>
        <name>GuiModule</name>
        <message>
            <source>cannot find the program's own file, beside which %1 is installed</source>
            <translation>%1이(가) 옆에 설치된 프로그램 자신의 파일을 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>%1 (%2) is missing; install the program again</source>
            <translation>%1(%2)이(가) 없습니다. 프로그램을 다시 설치하세요</translation>
        </message>
        <message>
            <source>%1 is not %2; install the program again</source>
            <translation>%1은(는) %2이(가) 아닙니다. 프로그램을 다시 설치하세요</translation>
        </message>
        <message>
            <source>%1 (%2) is of build %3, not of this program's %4; install the program again</source>
            <translation>%1(%2)은(는) 빌드 %3의 것이며 이 프로그램의 %4이(가) 아닙니다. 프로그램을 다시 설치하세요</translation>
        </message>
    </context>
    <context>
        <name>JournalLineQuery</name>
        <message>
            <source>reading the journal lines of account %1: ACCOUNT_JEN_AA JEN_NO %2 (%3-%4, branch %5): %6 holds %7, which is not an amount (the statement sums it as 0; "acctdb check" lists such lines)</source>
            <translation>계정 %1의 분개를 읽는 중: ACCOUNT_JEN_AA JEN_NO %2(%3-%4, 지점 %5): %6의 %7은(는) 금액이 아닙니다(재무제표는 0으로 더합니다. "acctdb check"가 이런 줄을 보여 줍니다)</translation>
        </message>
    </context>
    <context>
        <name>LoginDialog</name>
        <message>
            <source>Database login</source>
            <translation>데이터베이스 로그인</translation>
        </message>
        <message>
            <source>Database: %1</source>
            <translation>데이터베이스: %1</translation>
        </message>
        <message>
            <source>User name:</source>
            <translation>사용자 이름:</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>암호:</translation>
        </message>
        <message>
            <source>The database server asks for a password.</source>
            <translation>데이터베이스 서버가 암호를 요구합니다.</translation>
        </message>
        <message>
            <source>The database server did not accept the user name or password. Check them and try again.</source>
            <translation>데이터베이스 서버가 사용자 이름이나 암호를 받아들이지 않았습니다. 확인한 뒤 다시 입력하세요.</translation>
        </message>
    </context>
    <context>
        <name>ModuleFile</name>
        <message>
            <source>%1 %2; install the program again</source>
            <translation>%1: %2. 프로그램을 다시 설치하세요</translation>
        </message>
        <message>
            <source>is not a file</source>
            <translation>파일이 아닙니다</translation>
        </message>
        <message>
            <source>cannot be read: %1</source>
            <translation>읽을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>is not a regular file</source>
            <translation>일반 파일이 아닙니다</translation>
        </message>
        <message>
            <source>belongs to another user (uid %1)</source>
            <translation>다른 사용자(uid %1)의 것입니다</translation>
        </message>
        <message>
            <source>may be changed by every user</source>
            <translation>모든 사용자가 바꿀 수 있습니다</translation>
        </message>
        <message>
            <source>cannot load %1: %2</source>
            <translation>%1을(를) 불러올 수 없습니다: %2</translation>
        </message>
    </context>
    <context>
        <name>OutputFile</name>
        <message>
            <source>cannot write %1: %2</source>
            <translation>%1을(를) 쓸 수 없습니다: %2</translation>
        </message>
        <message>
            <source>it is a symbolic link of another user (uid %1) in the shared folder %2; give another name, or have the link removed</source>
            <translation>공유 폴더 %2에 있는 다른 사용자(uid %1)의 심볼릭 링크입니다. 다른 이름을 주거나 그 링크를 지우게 하세요</translation>
        </message>
    </context>
    <context>
        <name>PdfReportWriter</name>
        <message>
            <source>the PDF report needs the fonts of a GUI application</source>
            <translation>PDF 보고서에는 GUI 응용 프로그램의 글꼴이 필요합니다</translation>
        </message>
        <message>
            <source>the PDF report could not be drawn</source>
            <translation>PDF 보고서를 그리지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>Period</name>
        <message>
            <source>year %1 %2</source>
            <translation>연도 %1: %2</translation>
        </message>
        <message>
            <source>month %1 is not between 1 and 12</source>
            <translation>월 %1이(가) 1부터 12 사이가 아닙니다</translation>
        </message>
        <message>
            <source>year %1 has no previous year</source>
            <translation>연도 %1에는 전년이 없습니다</translation>
        </message>
        <message>
            <source>is not a year of four digits from 0001 to 9999</source>
            <translation>0001부터 9999까지의 네 자리 연도가 아닙니다</translation>
        </message>
    </context>
    <context>
        <name>ProgramOptions</name>
        <message>
            <source>--columns %1 is unknown; use month</source>
            <translation>--columns %1은(는) 알 수 없습니다. month를 쓰세요</translation>
        </message>
        <message>
            <source>--columns month goes with --format or the window</source>
            <translation>--columns month는 --format이나 창과 함께 씁니다</translation>
        </message>
        <message>
            <source>--columns month goes with a statement, not with --detail or --reconcile</source>
            <translation>--columns month는 재무제표와 함께 씁니다. --detail이나 --reconcile과는 쓰지 않습니다</translation>
        </message>
        <message>
            <source>--columns month shows the months of one year; it does not go with --compare</source>
            <translation>--columns month는 한 해의 달들을 보입니다. --compare와 함께 쓰지 않습니다</translation>
        </message>
        <message>
            <source>--branch needs an index or a name, not an empty text</source>
            <translation>--branch에는 빈 텍스트가 아닌 번호나 이름을 주세요</translation>
        </message>
        <message>
            <source>--branch %1 has a leading zero, so it is a branch code, not an index: use the index that --list-branches shows, or the branch's name</source>
            <translation>--branch %1은(는) 앞에 0이 있어 번호가 아닌 지점 코드입니다. --list-branches가 보여 주는 번호나 지점 이름을 쓰세요</translation>
        </message>
        <message>
            <source>branch %1 is not an index of the branch list</source>
            <translation>지점 %1은(는) 지점 목록의 번호가 아닙니다</translation>
        </message>
        <message>
            <source>--detail lists the journal lines of one period; it does not go with --compare</source>
            <translation>--detail은 한 기간의 분개를 보여 줍니다. --compare와 함께 쓸 수 없습니다</translation>
        </message>
        <message>
            <source>--reconcile lists the links between the three statements; it does not go with --detail</source>
            <translation>--reconcile은 세 재무제표 사이의 연결을 보여 줍니다. --detail과 함께 쓸 수 없습니다</translation>
        </message>
        <message>
            <source>--reconcile reconciles one period; it does not go with --compare</source>
            <translation>--reconcile은 한 기간을 대사합니다. --compare와 함께 쓸 수 없습니다</translation>
        </message>
        <message>
            <source>--reconcile goes with --format, not with --list-branches or --print-sql</source>
            <translation>--reconcile은 --format과 함께 씁니다. --list-branches나 --print-sql과는 쓸 수 없습니다</translation>
        </message>
        <message>
            <source>--company and --first-fiscal-year go with the window or --format txt, xlsx or pdf; csv, json and --detail have no company header</source>
            <translation>--company와 --first-fiscal-year는 창이나 --format txt, xlsx, pdf와 함께 씁니다. csv, json, --detail에는 회사 머리글이 없습니다</translation>
        </message>
        <message>
            <source>--reconcile has no company header; --company and --first-fiscal-year do not go with it</source>
            <translation>--reconcile에는 회사 머리글이 없습니다. --company와 --first-fiscal-year를 함께 쓸 수 없습니다</translation>
        </message>
        <message>
            <source>--detail writes txt, csv, json or xlsx, not pdf</source>
            <translation>--detail은 txt, csv, json 또는 xlsx로 씁니다. pdf는 아닙니다</translation>
        </message>
        <message>
            <source>--detail goes with --format or --print-sql</source>
            <translation>--detail은 --format이나 --print-sql과 함께 씁니다</translation>
        </message>
        <message>
            <source>--compare goes with --format, --print-sql or the window</source>
            <translation>--compare는 --format, --print-sql 또는 창과 함께 씁니다</translation>
        </message>
        <message>
            <source>--branch each writes one statement per branch: it goes with --format and --output DIR/, not with the window, --list-branches or --print-sql</source>
            <translation>--branch each는 지점마다 재무제표 하나를 씁니다: --format, --output DIR/와 함께 쓰며 창, --list-branches, --print-sql과는 함께 쓰지 않습니다</translation>
        </message>
        <message>
            <source>--branch each writes the statement of every branch; it does not go with --detail, --reconcile, --compare or --columns month</source>
            <translation>--branch each는 모든 지점의 재무제표를 씁니다. --detail, --reconcile, --compare, --columns month와는 함께 쓰지 않습니다</translation>
        </message>
        <message>
            <source>--branch all goes with --format, --detail, --print-sql or the window</source>
            <translation>--branch all은 --format, --detail, --print-sql 또는 창과 함께 씁니다</translation>
        </message>
        <message>
            <source>format %1 needs --output FILE</source>
            <translation>형식 %1에는 --output 파일이 필요합니다</translation>
        </message>
        <message>
            <source>--dialect goes with --print-sql</source>
            <translation>--dialect는 --print-sql과 함께 씁니다</translation>
        </message>
        <message>
            <source>--all-statements goes with --print-sql</source>
            <translation>--all-statements는 --print-sql과 함께 씁니다</translation>
        </message>
        <message>
            <source>--output goes with --format</source>
            <translation>--output은 --format과 함께 씁니다</translation>
        </message>
        <message>
            <source>--year, --month and --branch go with --format</source>
            <translation>--year, --month, --branch는 --format과 함께 씁니다</translation>
        </message>
        <message>
            <source>the window's --branch is the index that --list-branches shows; a branch's name goes with --format</source>
            <translation>창의 --branch는 --list-branches가 보여 주는 번호입니다. 지점 이름은 --format과 함께 씁니다</translation>
        </message>
        <message>
            <source>unknown option %1; see --help</source>
            <translation>알 수 없는 옵션 %1입니다. --help를 보세요</translation>
        </message>
        <message>
            <source>--database needs a URL, not an empty text</source>
            <translation>--database에는 빈 텍스트가 아닌 URL을 주세요</translation>
        </message>
        <message>
            <source>--compare %1 is unknown; use previous-year</source>
            <translation>--compare %1은(는) 알 수 없습니다. previous-year를 쓰세요</translation>
        </message>
        <message>
            <source>--detail %1 is not a line code of 11 digits</source>
            <translation>--detail %1은(는) 11자리 줄 코드가 아닙니다</translation>
        </message>
        <message>
            <source>--company %1: %2</source>
            <translation>--company %1: %2</translation>
        </message>
        <message>
            <source>--first-fiscal-year %1 %2</source>
            <translation>--first-fiscal-year %1: %2</translation>
        </message>
        <message>
            <source>--output needs a file name, or - for standard output, not an empty text</source>
            <translation>--output에는 빈 텍스트가 아닌 파일 이름이나 표준 출력을 뜻하는 -를 주세요</translation>
        </message>
        <message>
            <source>format %1 is unknown; use txt, csv, json, xlsx or pdf</source>
            <translation>형식 %1은(는) 알 수 없습니다. txt, csv, json, xlsx 또는 pdf를 쓰세요</translation>
        </message>
        <message>
            <source>--format %1 does not match --output %2, whose extension says %3; make them agree</source>
            <translation>--format %1이(가) 확장자가 %3인 --output %2와(과) 맞지 않습니다. 둘을 맞추세요</translation>
        </message>
        <message>
            <source>--format, --list-branches and --print-sql are commands of their own; give one of them</source>
            <translation>--format, --list-branches, --print-sql은 각각 별개의 명령입니다. 하나만 주세요</translation>
        </message>
        <message>
            <source>dialect %1 is unknown; use sqlite, postgresql or tsql</source>
            <translation>방언 %1은(는) 알 수 없습니다. sqlite, postgresql 또는 tsql을 쓰세요</translation>
        </message>
        <message>
            <source>%1 shows or writes the income statement (%2).
</source>
            <translation>%1는 %2를 창에 보이거나 파일로 씁니다.
</translation>
        </message>
        <message>
            <source>%1 shows or writes the balance sheet (%2).
</source>
            <translation>%1는 %2를 창에 보이거나 파일로 씁니다.
</translation>
        </message>
        <message>
            <source>%1 shows or writes the manufacturing cost statement (%2).
</source>
            <translation>%1는 %2를 창에 보이거나 파일로 씁니다.
</translation>
        </message>
        <message>
            <source>%1 shows or writes the trial balance (%2).
</source>
            <translation>%1는 %2를 창에 보이거나 파일로 씁니다.
</translation>
        </message>
        <message>
            <source>It covers January to a month of a year, for one branch or the whole company.

Usage:
  %1 [--year Y] [--month M] [--branch N]     open the statement window
  %1 --format F [--output FILE] [--year Y] [--month M]
          [--branch N|all|each] [--compare previous-year]
          [--columns month] [--company NAME] [--bom]
          [--first-fiscal-year YEAR]          write the statement
  %1 --detail CODE [--format F] [--output FILE] [--year Y] [--month M]
          [--branch N|all]                    the journal lines behind a line
  %1 --reconcile [--format F] [--output FILE] [--year Y] [--month M]
          [--branch N|all]                    the three statements reconciled
  %1 --list-branches                          the branch list
  %1 --print-sql [--all-statements] [--dialect D] [--branch all]
                                              the SQL that a run sends
Every form takes --database URL.

Options:
  --database URL   the database instead of the alias "Account" (default: the
                   alias): sqlite:PATH, odbc:CONNECTION-STRING or
                   postgresql://[user@]host[:port]/dbname[?options]
  --year Y         the year, four digits (default: this year, %2)
  --month M        the last month, 1 to 12 (default: this month, %3)
  --branch N       the branch: its index in --list-branches, its name, all
                   for the whole company, or each for one file per branch in
                   the folder --output DIR/ (xlsx: one sheet per branch in
                   --output FILE.xlsx) (default 0)
  --format F       txt, csv, json, xlsx or pdf (default: from the extension of
                   --output FILE, else txt)
  -o, --output FILE
                   the file to write, - for standard output (default: standard
                   output; xlsx and pdf need a file)
  --compare previous-year
                   the same months of the year before beside each line
                   (default: none)
  --columns month  January to the month side by side, one column a month,
                   then the year to date (default: none)
  --detail CODE    the journal lines behind the line CODE, 11 digits, as txt,
                   csv, json or xlsx (default: none)
  --reconcile      the figures of the income statement, balance sheet and
                   manufacturing cost statement that must agree, each with
                   its difference, in any format (default: none)
  --bom            csv begins with UTF-8's byte order mark, for a spreadsheet
                   on a Korean desk, which else reads it as the Korean code
                   page; scripts that read the header want none (default:
                   none)
  --company NAME   the company's name over the statement, in txt, xlsx, pdf
                   and the window's report (default: name in the alias
                   file's [Company], else none)
  --first-fiscal-year YEAR
                   the company's first fiscal year, which numbers the period
                   (제 N 기) in that header (default: first_fiscal_year in
                   [Company], else no number)
  --list-branches  the branch list, one "index&lt;TAB&gt;name" a line
  --print-sql      the statement query's text
  --all-statements with --print-sql: every statement a run sends, each ended
                   by GO (tsql) or ; (default: the statement query alone)
  --dialect D      with --print-sql: sqlite, postgresql or tsql (default: the
                   database's own)
  -h, --help       this text
  --version        the program's name and version
Each option is given once, as --year 2026 or --year=2026.

Environment:
  ACCOUNT_DB               the database URL when no --database is given
  ACCOUNT_DB_LOCK_TIMEOUT  seconds to wait for another client's lock
                           (default 30)
Exit status: 0 success, 1 database or output failure, 2 usage error,
3 --reconcile found figures that differ.

Files:
  %4
      the alias file: url in [Account] names the database, [Company] the
      company header; else the machine's %5
More in the manual page: man %1
</source>
            <translation>한 해의 1월부터 고른 달까지를, 한 지점이나 회사 전체에 대해 보입니다.

사용법:
  %1 [--year Y] [--month M] [--branch N]     재무제표 창을 엽니다
  %1 --format F [--output FILE] [--year Y] [--month M]
          [--branch N|all|each] [--compare previous-year]
          [--columns month] [--company NAME] [--bom]
          [--first-fiscal-year YEAR]          재무제표를 씁니다
  %1 --detail CODE [--format F] [--output FILE] [--year Y] [--month M]
          [--branch N|all]                    한 줄을 이루는 분개
  %1 --reconcile [--format F] [--output FILE] [--year Y] [--month M]
          [--branch N|all]                    세 재무제표의 대사
  %1 --list-branches                          지점 목록
  %1 --print-sql [--all-statements] [--dialect D] [--branch all]
                                              실행이 보내는 SQL
어느 형식에나 --database URL을 줄 수 있습니다.

옵션:
  --database URL   별칭 "Account" 대신 쓸 데이터베이스(기본값: 별칭):
                   sqlite:PATH, odbc:CONNECTION-STRING 또는
                   postgresql://[user@]host[:port]/dbname[?options]
  --year Y         연도, 네 자리(기본값: 올해, %2)
  --month M        마지막 달, 1부터 12까지(기본값: 이번 달, %3)
  --branch N       지점: --list-branches의 번호나 지점 이름, 회사 전체를 뜻하는
                   all, 또는 폴더 --output DIR/에 지점마다 파일 하나를 쓰는
                   each(xlsx는 --output FILE.xlsx에 지점마다 시트 하나)
                   (기본값 0)
  --format F       txt, csv, json, xlsx 또는 pdf(기본값: --output FILE의
                   확장자, 없으면 txt)
  -o, --output FILE
                   쓸 파일, 표준 출력은 -(기본값: 표준 출력. xlsx와 pdf는
                   파일이 있어야 합니다)
  --compare previous-year
                   줄마다 한 해 전 같은 달들의 금액을 곁들입니다
                   (기본값: 없음)
  --columns month  1월부터 고른 달까지 한 달에 한 칸씩 나란히, 마지막 칸은
                   누계(기본값: 없음)
  --detail CODE    11자리 코드 CODE의 줄을 이루는 분개를 txt, csv, json
                   또는 xlsx로(기본값: 없음)
  --reconcile      손익 계산서, 대차 대조표, 제조 원가 명세서에서 서로
                   맞아야 하는 금액과 각각의 차이를, 어느 형식으로나
                   (기본값: 없음)
  --bom            csv를 UTF-8 바이트 순서 표시로 시작합니다. 한국어 PC의
                   스프레드시트는 이것이 없으면 한국어 코드 페이지로
                   읽습니다. 머리글을 읽는 스크립트에는 쓰지 마세요
                   (기본값: 없음)
  --company NAME   재무제표 위의 회사 이름. txt, xlsx, pdf와 창의 보고서에
                   (기본값: 별칭 파일 [Company]의 name, 없으면 없음)
  --first-fiscal-year YEAR
                   회사의 첫 회계 연도. 그 머리글의 기수(제 N 기)를 셉니다
                   (기본값: [Company]의 first_fiscal_year, 없으면 기수 없음)
  --list-branches  지점 목록, 한 줄에 "번호&lt;TAB&gt;이름"
  --print-sql      재무제표 쿼리의 텍스트
  --all-statements --print-sql과 함께: 실행이 보내는 모든 문장, 각각 GO
                   (tsql)나 ;로 끝남(기본값: 재무제표 쿼리만)
  --dialect D      --print-sql과 함께: sqlite, postgresql 또는 tsql
                   (기본값: 데이터베이스의 방언)
  -h, --help       이 도움말
  --version        프로그램 이름과 버전
옵션은 한 번씩, --year 2026이나 --year=2026처럼 줍니다.

환경 변수:
  ACCOUNT_DB               --database가 없을 때의 데이터베이스 URL
  ACCOUNT_DB_LOCK_TIMEOUT  다른 클라이언트의 잠금을 기다리는 초
                           (기본값 30)
종료 상태: 0 성공, 1 데이터베이스나 출력 실패, 2 사용법 오류,
3 --reconcile이 서로 다른 금액을 찾음.

파일:
  %4
      별칭 파일: [Account]의 url이 데이터베이스를, [Company]가 회사
      머리글을 정합니다. 없으면 시스템의 %5
자세한 내용은 매뉴얼 페이지에: man %1
</translation>
        </message>
    </context>
    <context>
        <name>ReconciliationDialog</name>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>ReportPreview</name>
        <message>
            <source>The report could not be printed on %1.</source>
            <translation>%1에 보고서를 인쇄하지 못했습니다.</translation>
        </message>
    </context>
    <context>
        <name>ScratchFolder</name>
        <message>
            <source>cannot make the Excel workbook: </source>
            <translation>엑셀 통합 문서를 만들 수 없습니다: </translation>
        </message>
        <message>
            <source>no space left in the temporary folder %1; make room there, or set TMPDIR to a folder with room</source>
            <translation>임시 폴더 %1에 공간이 없습니다. 그곳에 공간을 만들거나 TMPDIR을 공간이 있는 폴더로 정하세요</translation>
        </message>
        <message>
            <source>no folder can be made in the temporary folder %1 (%2)</source>
            <translation>임시 폴더 %1에 폴더를 만들 수 없습니다(%2)</translation>
        </message>
    </context>
    <context>
        <name>StandardDialogs</name>
        <message>
            <source>An error occurred.</source>
            <translation>오류가 발생했습니다.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>경고</translation>
        </message>
    </context>
    <context>
        <name>StatementProgram</name>
        <message>
            <source>--output %1 names the database being read</source>
            <translation>--output %1은(는) 읽고 있는 데이터베이스입니다</translation>
        </message>
        <message>
            <source>--output %1 names the %2 file of the database being read; SQLite keeps the database's state in it</source>
            <translation>--output %1은(는) 읽고 있는 데이터베이스의 %2 파일입니다. SQLite는 그 파일에 데이터베이스의 상태를 둡니다</translation>
        </message>
        <message>
            <source>the statements of %1-%2 for %3 hold no amount: no journal line of that period and branch gives one, so every link agrees (is it the year and branch you meant?)</source>
            <translation>%3의 %1-%2 재무제표에 금액이 없습니다: 그 기간과 지점의 분개가 없어 모든 연결이 일치합니다(원하던 연도와 지점입니까?)</translation>
        </message>
        <message>
            <source>the statement of %1-%2 for %3 holds no amount: no journal line of that period and branch gives one (is it the year and branch you meant?)</source>
            <translation>%3의 %1-%2 재무제표에 금액이 없습니다: 그 기간과 지점의 분개가 없습니다(원하던 연도와 지점입니까?)</translation>
        </message>
        <message>
            <source>argument %1 (%2) is not text in the locale's encoding; give names in UTF-8</source>
            <translation>인수 %1(%2)이(가) 로캘 인코딩의 텍스트가 아닙니다. 이름은 UTF-8로 주세요</translation>
        </message>
        <message>
            <source>there is no display for the statement window, so the statement follows as txt; --format txt, csv, json, xlsx or pdf (with --output FILE) chooses the format</source>
            <translation>재무제표 창을 띄울 디스플레이가 없어 재무제표를 txt로 씁니다. 형식은 --format txt, csv, json, xlsx 또는 pdf(--output 파일과 함께)로 고릅니다</translation>
        </message>
    </context>
    <context>
        <name>StatementRun</name>
        <message>
            <source>%1 has no statement by months: its lines carry %2 amounts, not one a month</source>
            <translation>%1에는 월별 재무제표가 없습니다. 한 줄에 금액이 %2개라 달마다 하나씩 보일 수 없습니다</translation>
        </message>
        <message>
            <source>the branch list is empty, so --branch each has no branch to write</source>
            <translation>지점 목록이 비어 있어 --branch each가 쓸 지점이 없습니다</translation>
        </message>
        <message>
            <source>the statement by months and the previous year beside it do not go together</source>
            <translation>월별 재무제표와 전기 대비는 함께 보일 수 없습니다</translation>
        </message>
        <message>
            <source>branch %1 is not an index, nor the name of a branch in the branch list; --list-branches shows each with its index</source>
            <translation>지점 %1은(는) 지점 목록의 번호도 지점 이름도 아닙니다. --list-branches가 지점마다 번호를 보여 줍니다</translation>
        </message>
        <message>
            <source>branches %1 are all named %2; give the index</source>
            <translation>지점 %1의 이름이 모두 %2입니다. 번호를 주세요</translation>
        </message>
        <message>
            <source>%1 is not a line of the %2 for %3-%4 (%5)</source>
            <translation>%1은(는) %3-%4(%5) %2의 줄이 아닙니다</translation>
        </message>
        <message>
            <source>branch %1 is not in the branch list, which is empty</source>
            <translation>지점 %1이(가) 지점 목록에 없습니다. 목록이 비어 있습니다</translation>
        </message>
        <message>
            <source>branch %1 is not in the branch list (0 to %2)</source>
            <translation>지점 %1이(가) 지점 목록(0부터 %2까지)에 없습니다</translation>
        </message>
    </context>
    <context>
        <name>StatementWindow</name>
        <message>
            <source>Branch %1 is not in the branch list; the first branch is selected.</source>
            <translation>본지점 목록에 %1번이 없어 첫 번째 본지점을 선택했습니다.</translation>
        </message>
    </context>
    <context>
        <name>StatementWriter</name>
        <message>
            <source>--detail writes txt, csv, json or xlsx, not %1</source>
            <translation>--detail은 txt, csv, json 또는 xlsx로 씁니다. %1은(는) 아닙니다</translation>
        </message>
        <message>
            <source>format %1 is not available in this build</source>
            <translation>이 빌드에서는 형식 %1을(를) 쓸 수 없습니다</translation>
        </message>
    </context>
    <context>
        <name>XlsxWriter</name>
        <message>
            <source>cannot make the Excel workbook (%1): %2</source>
            <translation>엑셀 통합 문서를 만들 수 없습니다(%1): %2</translation>
        </message>
        <message>
            <source>cannot make the Excel workbook: out of memory</source>
            <translation>엑셀 통합 문서를 만들 수 없습니다: 메모리가 부족합니다</translation>
        </message>
        <message>
            <source>cannot make the Excel workbook: </source>
            <translation>엑셀 통합 문서를 만들 수 없습니다: </translation>
        </message>
        <message>
            <source>cannot make the Excel workbook: no sheet</source>
            <translation>엑셀 통합 문서를 만들 수 없습니다: 시트가 없습니다</translation>
        </message>
        <message>
            <source>cannot read the Excel workbook back: %1</source>
            <translation>엑셀 통합 문서를 다시 읽을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>cannot make the Excel workbook: its rows could not be written to the temporary folder (%1)</source>
            <translation>엑셀 통합 문서를 만들 수 없습니다: 행을 임시 폴더에 쓰지 못했습니다(%1)</translation>
        </message>
    </context>
    <context>
        <name>acctdb</name>
        <message>
            <source>--database needs a URL, not an empty text</source>
            <translation>--database에는 빈 텍스트가 아닌 URL을 주세요</translation>
        </message>
        <message>
            <source>unexpected argument %1</source>
            <translation>뜻밖의 인수 %1</translation>
        </message>
        <message>
            <source>unexpected argument %1 (%2 takes %3)</source>
            <translation>뜻밖의 인수 %1(%2이(가) 받는 것: %3)</translation>
        </message>
        <message>
            <source>%1 must be a whole number from %2 to %3</source>
            <translation>%1은(는) %2부터 %3까지의 정수여야 합니다</translation>
        </message>
        <message>
            <source>dialect %1 is unknown; use sqlite, postgresql or tsql</source>
            <translation>방언 %1은(는) 알 수 없습니다. sqlite, postgresql 또는 tsql을 쓰세요</translation>
        </message>
        <message>
            <source>--dialect goes with --print-sql</source>
            <translation>--dialect는 --print-sql과 함께 씁니다</translation>
        </message>
        <message>
            <source>%1 already has the table%2 %3; nothing was created ("acctdb demo --replace" replaces them with the demo company)</source>
            <translation>%1에 이미 테이블%2 %3이(가) 있어 아무것도 만들지 않았습니다("acctdb demo --replace"가 예제 회사로 바꿉니다)</translation>
        </message>
        <message>
            <source>--as-of %1 is not a date written YYYY-MM-DD</source>
            <translation>--as-of %1은(는) YYYY-MM-DD 형식의 날짜가 아닙니다</translation>
        </message>
        <message>
            <source>--entries must be at least 1000</source>
            <translation>--entries는 1000 이상이어야 합니다</translation>
        </message>
        <message>
            <source>%1 already holds %2 rows; add --replace to drop them for the demo company</source>
            <translation>%1에 이미 %2개 행이 있습니다. 지우고 예제 회사를 만들려면 --replace를 더하세요</translation>
        </message>
        <message>
            <source>acctdb: checked %1: %2 accounts, %3 branches and %4 journal lines; nothing breaks the rules the statements rely on</source>
            <translation>acctdb: %1 검사 완료: 계정 %2개, 지점 %3개, 분개 %4줄. 재무제표가 기대는 규칙을 어기는 것이 없습니다</translation>
        </message>
        <message>
            <source>acctdb: reset TEST_AC_CODE in %1 to its rest form: no heading rows, JAN_CHECK '99' and every link column '%2'</source>
            <translation>acctdb: %1의 TEST_AC_CODE를 원래 상태로 되돌렸습니다: 제목 줄 없음, JAN_CHECK '99', 모든 연결 열 '%2'</translation>
        </message>
        <message>
            <source>no command; see acctdb --help</source>
            <translation>명령이 없습니다. acctdb --help를 보세요</translation>
        </message>
        <message>
            <source>unknown command %1; see acctdb --help</source>
            <translation>알 수 없는 명령 %1입니다. acctdb --help를 보세요</translation>
        </message>
        <message>
            <source>acctdb creates, fills, checks and resets the accounting database.

Usage: acctdb [--database URL] COMMAND [OPTIONS]
Commands:
</source>
            <translation>acctdb는 회계 데이터베이스를 만들고, 채우고, 검사하고, 되돌립니다.

사용법: acctdb [--database URL] 명령 [옵션]
명령:
</translation>
        </message>
        <message>
            <source>  create [--print-sql [--dialect D]]
                      create the three tables (or print their script)
</source>
            <translation>  create [--print-sql [--dialect D]]
                      세 테이블을 만듭니다(또는 그 스크립트를 보입니다)
</translation>
        </message>
        <message>
            <source>  demo [--seed N] [--entries N] [--from-year Y] [--as-of DATE] [--replace]
                      fill the tables with a demo company
</source>
            <translation>  demo [--seed N] [--entries N] [--from-year Y] [--as-of DATE] [--replace]
                      테이블을 예제 회사로 채웁니다
</translation>
        </message>
        <message>
            <source>  check               report rows that break the data's rules, and journal
                      lines that no statement can show; exit 1 if any
</source>
            <translation>  check               데이터의 규칙을 어기는 행과, 어느 재무제표도 보일 수
                      없는 분개를 알립니다. 하나라도 있으면 종료 상태 1
</translation>
        </message>
        <message>
            <source>  reset               bring TEST_AC_CODE back to its rest form after a client
                      died in the middle of a statement
</source>
            <translation>  reset               재무제표 도중에 클라이언트가 죽은 뒤 TEST_AC_CODE를
                      평상시 형태로 되돌립니다
</translation>
        </message>
        <message>
            <source>  print-sql [--dialect D]
                      every statement acctdb runs, each ended by GO (tsql)
                      or ;
</source>
            <translation>  print-sql [--dialect D]
                      acctdb가 실행하는 모든 문장, 각각 GO(tsql)나 ;로
                      끝남
</translation>
        </message>
        <message>
            <source>  --print-sql         create: print the table script and run nothing
</source>
            <translation>  --print-sql         create: 테이블 스크립트만 보이고 실행하지 않음
</translation>
        </message>
        <message>
            <source>  --dialect D         create --print-sql and print-sql: sqlite, postgresql
                      or tsql (default tsql)
</source>
            <translation>  --dialect D         create --print-sql과 print-sql: sqlite, postgresql
                      또는 tsql(기본값 tsql)
</translation>
        </message>
        <message>
            <source>  --seed N            demo: the seed; the same seed makes the same company
                      (default 1)
</source>
            <translation>  --seed N            demo: 난수 시드. 같은 시드는 같은 회사를 만듭니다
                      (기본값 1)
</translation>
        </message>
        <message>
            <source>  --entries N         demo: about N journal lines (an entry has two or
                      more), at least 1000 (default 150000)
</source>
            <translation>  --entries N         demo: 분개 약 N줄(전표 하나는 두 줄 이상), 1000 이상
                      (기본값 150000)
</translation>
        </message>
        <message>
            <source>  --from-year Y       demo: the first year of the journal (default: three
                      years before this year, %1)
</source>
            <translation>  --from-year Y       demo: 분개장의 첫 해(기본값: 올해로부터 세 해 전, %1)
</translation>
        </message>
        <message>
            <source>  --as-of DATE        demo: the company as it stands on DATE (YYYY-MM-DD):
                      its journal ends with that month, the same on every
                      day it is made (default: today)
</source>
            <translation>  --as-of DATE        demo: DATE(YYYY-MM-DD) 현재의 회사. 분개장이 그 달로
                      끝나며, 어느 날 만들어도 같습니다(기본값: 오늘)
</translation>
        </message>
        <message>
            <source>  --replace           demo: drop tables that already hold data and make
                      them again (default: refuse them)
</source>
            <translation>  --replace           demo: 이미 데이터가 있는 테이블을 지우고 다시 만듭니다
                      (기본값: 거부)
</translation>
        </message>
        <message>
            <source>Options:
  --database URL      the database instead of the alias "Account" (default:
                      the alias): sqlite:PATH, odbc:CONNECTION-STRING or
                      postgresql://[user@]host[:port]/dbname[?options]
</source>
            <translation>옵션:
  --database URL      별칭 "Account" 대신 쓸 데이터베이스(기본값: 별칭):
                      sqlite:PATH, odbc:CONNECTION-STRING 또는
                      postgresql://[user@]host[:port]/dbname[?options]
</translation>
        </message>
        <message>
            <source>  -h, --help [COMMAND]
                      this text, or one command's
  --version           the program's name and version
Each option is given once, as --seed 7 or --seed=7.
Environment:
  ACCOUNT_DB          the database URL when no --database is given
Exit status: 0 success, 1 database failure or faults found by check,
2 usage error.
</source>
            <translation>  -h, --help [COMMAND]
                      이 도움말, 또는 한 명령의 도움말
  --version           프로그램 이름과 버전
옵션은 한 번씩, --seed 7이나 --seed=7처럼 줍니다.
환경 변수:
  ACCOUNT_DB          --database가 없을 때의 데이터베이스 URL
종료 상태: 0 성공, 1 데이터베이스 실패 또는 check가 찾은 잘못,
2 사용법 오류.
</translation>
        </message>
    </context>
</TS>
