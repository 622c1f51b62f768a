<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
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
    <name>StandardDialogs</name>
    <message>
        <source>An error occurred.</source>
        <translation>오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>StatementWindow</name>
    <message>
        <source>Branch %1 is not in the branch list; the first branch is selected.</source>
        <translation>본지점 목록에 %1번이 없어 첫 번째 본지점을 선택했습니다.</translation>
    </message>
</context>
</TS>
